// Pickers, the edit with a side button and the jump button, driven like a user would.
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnComboEdit.h"
#include "platform/widgets/qnJumpButton.h"
#include "tests/support/FakeDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>

namespace {

using qw::TComboBox;

// A window holding the controls under test and a plain edit to take the focus.
class ControlWindow {
public:
    // Window is declared before FLayout, so it exists when the layout takes it as parent. The
    // layout and the added widgets belong to Window and are deleted with it.
    ControlWindow() : FLayout(new QVBoxLayout(&Window)) {}
    template <class W> W* Add(W* widget) {
        FLayout->addWidget(widget);
        return widget;
    }
    // Call this after adding the controls: the plain edit is created last, so Tab from the control
    // under test leads to it.
    void Show() {
        Next = Add(new QLineEdit(&Window));
        Window.show();
        QApplication::setActiveWindow(&Window);
        // A widget has the focus only in an active window, so the focus checks and focus events of
        // the tests depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }
    QWidget Window;
    QLineEdit* Next = nullptr;

private:
    QVBoxLayout* FLayout;
};

// The parameter goes to the picker's constructor as its editable flag, so each TEST_P of this
// fixture runs once as a drop-down and once as an editable picker.
class PickerTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Picker = Ui.Add(new TComboBox(&Ui.Window, GetParam()));
        for (const char* item : {"Albania", "Belgium", "Croatia"})
            Picker->AddItem(QString::fromLatin1(item));
        Ui.Show();
    }
    // Declared before Ui, the fakes are still in place while the window and its controls are
    // destroyed.
    testing_support::FakeDialogs Dialogs;
    ControlWindow Ui;
    TComboBox* Picker = nullptr;
};

INSTANTIATE_TEST_SUITE_P(DropDownAndEditable, PickerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Editable" : "DropDown"; });

TEST_P(PickerTest, ItemIndexSetFromCode) {
    // Set is the index asked for; Index and Text are what the picker must show then. With three
    // items, 3 is one past the last and must clear the choice just as -1 does.
    struct {
        int Set;
        int Index;
        const char* Text;
    } const cases[] = {{1, 1, "Belgium"}, {0, 0, "Albania"}, {2, 2, "Croatia"},
                       {-1, -1, ""},      {3, -1, ""},       {-7, -1, ""}};
    EXPECT_EQ(Picker->ItemCount(), 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Set);
        // Starting from item 1 shows that a bad index clears the choice: a call that was merely
        // ignored would leave "Belgium" in place.
        Picker->SetItemIndex(1);
        Picker->SetItemIndex(c.Set);
        EXPECT_EQ(Picker->ItemIndex(), c.Index);
        EXPECT_EQ(Picker->currentText(), QString::fromLatin1(c.Text));
    }
}

TEST_P(PickerTest, ChoosingAnItemGivesItsIndex) {
    Picker->SetItemIndex(0);
    Picker->setFocus(Qt::TabFocusReason);
    // With the list closed, Down moves straight from item 0 to item 1.
    QTest::keyClick(Picker, Qt::Key_Down);
    EXPECT_EQ(Picker->ItemIndex(), 1);

    Picker->showPopup();
    QAbstractItemView* list = Picker->view();
    const QModelIndex croatia = list->model()->index(2, 0);
    list->setCurrentIndex(croatia);
    // visualRect() gives a place within the viewport, so the click must go to the viewport and not
    // to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(croatia).center());
    EXPECT_EQ(Picker->ItemIndex(), 2);
    EXPECT_EQ(Picker->currentText(), QStringLiteral("Croatia"));
}

TEST_P(PickerTest, LeavingEmitsExitedOnce) {
    QSignalSpy exited(Picker, &TComboBox::Exited);
    Picker->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Picker->hasFocus());
    // Opening the list can move the focus away from the picker and back. The count must stay 0
    // through that and rise only when Tab moves on to the next control.
    Picker->showPopup();
    Picker->hidePopup();
    EXPECT_EQ(exited.count(), 0) << "its own list is not leaving";
    QTest::keyClick(Picker, Qt::Key_Tab);
    EXPECT_TRUE(Ui.Next->hasFocus());
    EXPECT_EQ(exited.count(), 1);
}

// A fixture of its own lets these tests run with the editable picker alone, while SetUp() and its
// three items are inherited.
class EditablePickerTest : public PickerTest {};
INSTANTIATE_TEST_SUITE_P(Editable, EditablePickerTest, ::testing::Values(true));

TEST_P(EditablePickerTest, TypedTextHasNoItemEvenWhenItEqualsOne) {
    for (const bool pressEnter : {true, false})
        for (const char* typed : {"Bel", "Belgium", "Nowhere", ""}) {
            SCOPED_TRACE(std::string(typed) + (pressEnter ? ", Enter" : ", no Enter"));
            // Each of the eight rounds starts from a chosen item, so an index of -1 afterwards can
            // come only from the editing.
            Picker->SetItemIndex(0);
            Picker->setFocus(Qt::TabFocusReason);
            Picker->lineEdit()->selectAll();
            // Deleting the text is already an edit: for the empty string nothing more is typed,
            // and the index must still become -1.
            QTest::keyClick(Picker, Qt::Key_Delete);
            QTest::keyClicks(Picker, QString::fromLatin1(typed));
            EXPECT_EQ(Picker->ItemIndex(), -1);
            if (pressEnter) {
                // An editable QComboBox by default adds the entered text as a new item on Enter.
                // The index here and the count of 3 below show that this picker does not, even for
                // "Belgium", which equals item 1.
                QTest::keyClick(Picker, Qt::Key_Return);
                EXPECT_EQ(Picker->ItemIndex(), -1) << "after Enter";
            }
            QTest::keyClick(Picker, Qt::Key_Tab);
            EXPECT_EQ(Picker->ItemIndex(), -1) << "after leaving";
            EXPECT_EQ(Picker->ItemCount(), 3) << "typed text is never added";
        }
    EXPECT_TRUE(Dialogs.All().isEmpty());
}

TEST_P(EditablePickerTest, ChoosingAfterTypingGivesAnIndexAgain) {
    Picker->SetItemIndex(0);
    Picker->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Picker, QStringLiteral("x"));
    ASSERT_EQ(Picker->ItemIndex(), -1);
    QTest::keyClick(Picker, Qt::Key_Down);
    // Down goes on from item 0, the one chosen before typing. Counting from the reported -1 would
    // give item 0 instead.
    EXPECT_EQ(Picker->ItemIndex(), 1);
    EXPECT_EQ(Picker->currentText(), QStringLiteral("Belgium"));

    QTest::keyClicks(Picker, QStringLiteral("y"));
    ASSERT_EQ(Picker->ItemIndex(), -1);
    // The same way back from typed text, this time by code and not by a key.
    Picker->SetItemIndex(2);
    EXPECT_EQ(Picker->ItemIndex(), 2);
}

// The pages give the pickers their widths: a picker's size never comes from its items (a
// city picker holds thousands), and its height is a plain picker's.
TEST(PickerSizeTest, ItemsDoNotSizeThePicker) {
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "editable" : "drop-down");
        TComboBox shortItem(nullptr, editable), longItem(nullptr, editable);
        EXPECT_EQ(longItem.sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
        shortItem.AddItem(QStringLiteral("A"));
        longItem.AddItem(QString(500, u'W'));
        // One item is a single letter and the other 500 wide ones, so equal hints mean that the
        // item text has no part in the size.
        EXPECT_EQ(longItem.sizeHint(), shortItem.sizeHint());
        EXPECT_EQ(longItem.minimumSizeHint(), shortItem.minimumSizeHint());
        QComboBox plain;
        plain.setEditable(editable);
        plain.addItem(QStringLiteral("A"));
        // Only the height is compared with a plain picker, because a plain picker's width does
        // follow its items.
        EXPECT_EQ(longItem.sizeHint().height(), plain.sizeHint().height());
    }
}

TEST(ComboEditTest, ButtonClickLeavesTheFocusInTheEdit) {
    testing_support::FakeDialogs dialogs;
    ControlWindow ui;
    auto* edit = ui.Add(new qw::TComboEdit(&ui.Window));
    edit->setReadOnly(true);
    edit->setText(QStringLiteral("none"));
    ui.Show();
    QSignalSpy clicked(edit, &qw::TComboEdit::ButtonClick);
    edit->setFocus(Qt::TabFocusReason);

    ASSERT_TRUE(edit->Button()->isVisible());
    // The button's left edge must lie in the right half of the edit.
    EXPECT_GE(edit->Button()->geometry().left(), edit->width() / 2) << "at the right side";
    QTest::mouseClick(edit->Button(), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), QStringLiteral("none"));
}

TEST(JumpButtonTest, TagAndClicksAcrossEnableAndDisable) {
    ControlWindow ui;
    auto* button = ui.Add(new qw::TJumpButton(&ui.Window));
    ui.Show();
    QSignalSpy clicked(button, &QToolButton::clicked);

    button->SetTag(-1);
    EXPECT_EQ(button->Tag(), -1);
    // The largest 32-bit signed value and -1 before it show that a tag is kept whole, sign
    // included.
    button->SetTag(2147483647);
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0) << "a disabled button cannot be clicked";
    EXPECT_EQ(button->Tag(), 2147483647) << "kept while disabled";

    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(button->Tag(), 2147483647);
}

TEST(JumpButtonTest, DisabledLookDiffersFromEnabled) {
    ControlWindow ui;
    auto* button = ui.Add(new qw::TJumpButton(&ui.Window));
    ui.Show();
    const QSize size = button->iconSize();
    const QImage normal = button->icon().pixmap(size, QIcon::Normal).toImage();
    const QImage disabled = button->icon().pixmap(size, QIcon::Disabled).toImage();
    // A null image would differ from a real one as well, and the comparison below would then prove
    // nothing.
    ASSERT_FALSE(normal.isNull());
    EXPECT_NE(normal, disabled);

    // The icon's pixmaps are compared above; from here on it is the whole button as drawn, in the
    // order enabled, disabled, enabled.
    const QImage enabledLook = button->grab().toImage();
    button->setEnabled(false);
    const QImage disabledLook = button->grab().toImage();
    EXPECT_NE(enabledLook, disabledLook);
    button->setEnabled(true);
    EXPECT_EQ(button->grab().toImage(), enabledLook) << "the normal look comes back";
}

} // namespace
