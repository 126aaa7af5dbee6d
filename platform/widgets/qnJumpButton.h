#pragma once
// Jump button: a flat speed button carrying a record position in Tag, with an arrow glyph
// that is greyed while the button is disabled.
#include <QToolButton>

namespace qw {

class TJumpButton : public QToolButton {
    Q_OBJECT
public:
    explicit TJumpButton(QWidget* parent = nullptr);

    qint32 Tag() const { return FTag; }
    void SetTag(qint32 tag) { FTag = tag; }

    // The arrow glyph with its normal and disabled looks.
    static QIcon JumpIcon();

private:
    qint32 FTag = 0;
};

} // namespace qw
