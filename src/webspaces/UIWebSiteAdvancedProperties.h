#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class UIWebSiteAdvancedProperties;
}

// Lets the user publish a site into a folder of the local disk instead of sending it to the host,
// and choose that folder; the caller keeps both values.
class UIWebSiteAdvancedProperties : public QDialog
{
    Q_OBJECT

public:
    UIWebSiteAdvancedProperties(QWidget *parent, int publicationType, const QString &localPath);
    ~UIWebSiteAdvancedProperties() override;

    bool publishLocally() const;
    // After an accepted run, the path as Ok left it: cleaned, with a trailing separator.
    QString localPath() const;

public slots:
    void accept() override;

private slots:
    void on_tbBrowse_clicked();

private:
    std::unique_ptr<Ui::UIWebSiteAdvancedProperties> ui;
};
