/*
 * Fills a list with one item per topic, preselects the first and accepts the dialog on a double
 * click; the chosen address is then read through link().
 */
#include "help/UITopicChooser.h"

#include "ui_UITopicChooser.h"

#include <QListWidgetItem>

UITopicChooser::UITopicChooser(const QMultiMap<QString, QUrl> &topics, const QString &keyword, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UITopicChooser)
{
    ui->setupUi(this);
    ui->lInformations->setText(ui->lInformations->text().arg(keyword));
    // Walking the pairs rather than looking titles up again keeps every address of a repeated title.
    for (auto it = topics.cbegin(); it != topics.cend(); ++it) {
        // Passing the list as parent both appends the item and makes the list its owner.
        auto *item = new QListWidgetItem(it.key(), ui->lwTopics);
        item->setData(Qt::UserRole, QVariant::fromValue(it.value()));
    }
    ui->lwTopics->setCurrentItem(ui->lwTopics->item(0));
}

// Defined here, where the Ui class is complete, because unique_ptr has to delete it.
UITopicChooser::~UITopicChooser() = default;

QUrl UITopicChooser::link() const
{
    const QList<QListWidgetItem *> selected = ui->lwTopics->selectedItems();
    if (selected.isEmpty())
        return QUrl();
    return selected.first()->data(Qt::UserRole).toUrl();
}

void UITopicChooser::on_lwTopics_itemDoubleClicked(QListWidgetItem *item)
{
    Q_UNUSED(item)
    accept();
}
