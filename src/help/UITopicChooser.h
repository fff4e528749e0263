#pragma once

#include <QDialog>
#include <QMultiMap>
#include <QString>
#include <QUrl>

#include <memory>

class QListWidgetItem;

namespace Ui {
class UITopicChooser;
}

// Asks which topic to show when an index keyword leads to several; titles are listed in
// ascending order, and each item keeps its own topic's address, so titles may repeat.
class UITopicChooser : public QDialog
{
    Q_OBJECT

public:
    UITopicChooser(const QMultiMap<QString, QUrl> &topics, const QString &keyword, QWidget *parent = nullptr);
    ~UITopicChooser() override;

    // The address of the selected topic; empty when none is selected.
    QUrl link() const;

protected slots:
    void on_lwTopics_itemDoubleClicked(QListWidgetItem *item);

private:
    std::unique_ptr<Ui::UITopicChooser> ui;
};
