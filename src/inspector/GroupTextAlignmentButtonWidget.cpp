/*
 * Keeps three exclusive buttons and one alignment number in step. A click reaches one of the on...
 * handlers, which stores the matching Qt flag and emits valueChanged. setValue() works through the
 * same handlers, because checking a button from code also fires toggled, so a call that changes
 * the checked button emits the signal too.
 */
#include "inspector/GroupTextAlignmentButtonWidget.h"

#include "widgets/StylizedButton.h"

#include <QIcon>
#include <QPixmap>

namespace {

StylizedButton *alignmentButton(QWidget *parent, const char *picture)
{
    auto *button = new StylizedButton(parent);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setIcon(QIcon(QPixmap(QString::fromLatin1(picture))));
    return button;
}

} // namespace

GroupTextAlignmentButtonWidget::GroupTextAlignmentButtonWidget(QWidget *parent)
    : StylizedGroupButton(parent, Qt::Horizontal)
{
    left = alignmentButton(this, ":/images/standard_icon_textleft.png");
    connect(left, &QAbstractButton::toggled, this, &GroupTextAlignmentButtonWidget::onLeft);
    center = alignmentButton(this, ":/images/standard_icon_textcenter.png");
    connect(center, &QAbstractButton::toggled, this, &GroupTextAlignmentButtonWidget::onCenter);
    right = alignmentButton(this, ":/images/standard_icon_textright.png");
    connect(right, &QAbstractButton::toggled, this, &GroupTextAlignmentButtonWidget::onRight);
    addButton(left);
    addButton(center);
    addButton(right);
}

void GroupTextAlignmentButtonWidget::setValue(int value)
{
    alignment = value;
    if (value < 0) {
        // The mixed value of several selected components: none of them is shown as chosen.
        for (QAbstractButton *button : {static_cast<QAbstractButton *>(left), static_cast<QAbstractButton *>(center),
                                        static_cast<QAbstractButton *>(right)}) {
            // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity
            // is lifted for the moment of unchecking. The handlers ignore the unchecking, so the
            // negative value stays and nothing is emitted.
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        return;
    }
    // Flags are tested, not equality, so a combined value works: Qt::AlignCenter contains
    // AlignHCenter and checks the centre button, whose handler then stores plain AlignHCenter. A
    // value without a horizontal flag leaves the buttons as they are.
    if (value & Qt::AlignHCenter)
        center->setChecked(true);
    else if (value & Qt::AlignRight)
        right->setChecked(true);
    else if (value & Qt::AlignLeft)
        left->setChecked(true);
}

void GroupTextAlignmentButtonWidget::onLeft(bool checked)
{
    // Choosing another button also unchecks the old one; skipping that half gives one valueChanged
    // per switch.
    if (!checked)
        return;
    alignment = Qt::AlignLeft;
    emit valueChanged(alignment);
}

void GroupTextAlignmentButtonWidget::onCenter(bool checked)
{
    if (!checked)
        return;
    alignment = Qt::AlignHCenter;
    emit valueChanged(alignment);
}

void GroupTextAlignmentButtonWidget::onRight(bool checked)
{
    if (!checked)
        return;
    alignment = Qt::AlignRight;
    emit valueChanged(alignment);
}
