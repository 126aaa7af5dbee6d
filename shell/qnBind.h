#pragma once
// Binds a control's signal to a handler of the main window: the handler runs inside the error
// guard with the control as Sender.
#include "platform/widgets/qnDialogs.h"
#include "shell/qnMain.h"

#include <QObject>

template <class Source, class Signal>
void BindHandler(TMainForm* form, Source* source, Signal signal,
                 void (TMainForm::*handler)(QObject*)) {
    QObject::connect(source, signal, form,
                     [form, source, handler] { qw::Guarded([&] { (form->*handler)(source); }); });
}
