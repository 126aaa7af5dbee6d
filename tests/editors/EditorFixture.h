#pragma once
// Common ground of the editor tests: a savegame made by the builder and loaded into the
// lists, the fake boxes, and the few gestures the tests make on a page.
#include "editors/qnVirtualFrame.h"
#include "platform/widgets/qnComboBox.h"
#include "store/qnCity.h"
#include "store/qnClub.h"
#include "store/qnClubComp.h"
#include "store/qnCommon.h"
#include "store/qnContinent.h"
#include "store/qnName.h"
#include "store/qnNation.h"
#include "store/qnOfficial.h"
#include "store/qnPreference.h"
#include "store/qnStadium.h"
#include "store/qnStaff.h"
#include "tests/support/ByteExpectations.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/SaveGameBuilder.h"
#include "tests/support/StoreLists.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

// Readable texts in failure reports.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace testing_support {

// A record whose every byte carries a pattern, so that a write that loses or moves a byte
// shows; the caller then sets the fields it needs.
template <class R> R Patterned(std::int32_t id) {
    R r;
    auto* bytes = reinterpret_cast<unsigned char*>(&r);
    for (std::size_t i = 0; i < sizeof(R); ++i)
        bytes[i] = static_cast<unsigned char>(0x11 + i * 29 + static_cast<std::size_t>(id) * 3);
    r.ID = id;
    return r;
}

// A record of the given position and name, zero elsewhere.
template <class R> R Named(std::int32_t id, const std::string& name) {
    R r{};
    r.ID = id;
    SetText(r.Name, name);
    return r;
}

template <class R> Bytes BytesOf(const R& r) {
    Bytes bytes(sizeof(R));
    std::memcpy(bytes.data(), &r, sizeof(R));
    return bytes;
}

class EditorTest : public ::testing::Test {
protected:
    TempDir Dir;
    std::filesystem::path SavePath = Dir.File("game.sav");
    SaveGameBuilder Game = EmptySaveGame();
    FakeDialogs Boxes;

    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override {
        FreeSaveGame();
        QLocale::setDefault(QLocale::c());
    }

    // Writes the savegame built so far and loads every list from it.
    void Open() {
        Game.FillUnread(0x3C);
        Game.WriteTo(SavePath);
        OpenSaveGame(SavePath.string());
        LoadAllLists();
    }
    Bytes FileBytes() const { return ReadFile(SavePath); }
    std::size_t RecordPlace(int slot, std::size_t recSize, int position) const {
        return static_cast<std::size_t>(Game.OffsetOf(slot)) + recSize * position;
    }
};

// A page shown as a window of its own, active, so that focus moves as for a user.
inline void ShowActive(QWidget& page) {
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
}

inline int LineCount(const TVirtualFrame& frame) {
    return frame.ItemsList->model()->rowCount();
}

inline std::vector<QString> Lines(const TVirtualFrame& frame) {
    std::vector<QString> lines;
    const QAbstractItemModel* model = frame.ItemsList->model();
    for (int i = 0; i < model->rowCount(); ++i)
        lines.push_back(model->index(i, 0).data().toString());
    return lines;
}

inline bool Shows(const TVirtualFrame& frame) {
    return frame.ItemsList->isVisibleTo(&frame) && frame.EditPanel->isVisibleTo(&frame) &&
           frame.ButtonPanel->isVisibleTo(&frame);
}

inline bool Hidden(const TVirtualFrame& frame) {
    return !frame.ItemsList->isVisibleTo(&frame) && !frame.EditPanel->isVisibleTo(&frame) &&
           !frame.ButtonPanel->isVisibleTo(&frame);
}

// Types text key by key; characters without a key of their own come as typed text.
inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types a search text and presses Enter, as a user does.
inline void Search(TVirtualFrame& frame, const QString& text) {
    frame.SearchEdit->clear();
    TypeText(frame.SearchEdit, text);
    QTest::keyClick(frame.SearchEdit, Qt::Key_Return);
}

inline void ClickLine(TVirtualFrame& frame, int line) {
    QCoreApplication::processEvents(); // lets the view lay out its lines
    const QRect rect = frame.ItemsList->visualRect(frame.ItemsList->model()->index(line, 0));
    ASSERT_TRUE(rect.isValid()) << "line " << line << " is not laid out";
    QTest::mouseClick(frame.ItemsList->viewport(), Qt::LeftButton, {}, rect.center());
}

inline void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks a tab of a tab control's bar with a mouse button.
inline void ClickOnTab(QTabWidget* pages, QWidget* sheet, Qt::MouseButton button = Qt::LeftButton) {
    QTabBar* bar = pages->tabBar();
    const QRect rect = bar->tabRect(pages->indexOf(sheet));
    ASSERT_TRUE(rect.isValid()) << sheet->objectName().toStdString() << " shows no tab";
    QTest::mouseClick(bar, button, {}, rect.center());
}

// Turns a mouse wheel over a tab control's bar by `angle` eighths of a degree: 120 is one
// notch, and a turn up (a positive angle) goes back.
inline void TurnWheel(QTabWidget* pages, int angle) {
    QTabBar* bar = pages->tabBar();
    const QPointF at = bar->rect().center();
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
}

// Presses a button as assistive technology does, through its accessible action: the focus
// stays where it is.
inline void PressWithoutFocus(QAbstractButton* button) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(face && face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The button clicks itself after showing itself pressed for a moment.
    QTest::qWait(150);
}

// Replaces the text of a focused edit by typing.
inline void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Chooses item `item` of a picker with the arrow keys, as a user does; an editable picker
// without a chosen item takes its first item with the first key.
inline void ChooseItem(qw::TComboBox* box, int item) {
    box->setFocus(Qt::TabFocusReason);
    if (box->currentIndex() < 0)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > item)
        QTest::keyClick(box, Qt::Key_Up);
    while (box->currentIndex() < item)
        QTest::keyClick(box, Qt::Key_Down);
}

inline std::vector<QString> ItemTexts(const qw::TComboBox* box) {
    std::vector<QString> items;
    for (int i = 0; i < box->count(); ++i)
        items.push_back(box->itemText(i));
    return items;
}

// Tab from `first` goes through `order`, one control a key.
inline void ExpectTabOrder(QWidget* first, const std::vector<QWidget*>& order) {
    first->setFocus(Qt::TabFocusReason);
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// Every shown control of the page's edit panel lies wholly inside it.
inline void ExpectControlsInsideEditPanel(const TVirtualFrame& frame) {
    QCoreApplication::processEvents();
    const QRect panel = frame.EditPanel->rect();
    for (QWidget* control : frame.EditPanel->findChildren<QWidget*>()) {
        if (!control->isVisible() || control->objectName().isEmpty())
            continue;
        const QRect place(control->mapTo(frame.EditPanel, QPoint(0, 0)), control->size());
        EXPECT_TRUE(panel.contains(place))
            << control->objectName().toStdString() << " lies at " << place.x() << "," << place.y()
            << " " << place.width() << "x" << place.height();
    }
}

inline Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

} // namespace testing_support
