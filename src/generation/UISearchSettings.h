#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UISearchSettings;
}

// Edits the three search options of the open project.
class UISearchSettings : public QDialog
{
    Q_OBJECT

public:
    explicit UISearchSettings(QWidget *parent = nullptr);
    ~UISearchSettings() override;

public slots:
    // Stores the options in the project and has its search index written again.
    void accept() override;

private:
    std::unique_ptr<Ui::UISearchSettings> ui;
};
