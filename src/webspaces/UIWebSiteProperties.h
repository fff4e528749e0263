#pragma once

#include "publishing/SitePublicationSettings.h"

#include <QDialog>
#include <QString>

class QLineEdit;

// The hosting settings of one web space, edited on the dialog's own copy.
class UIWebSiteProperties : public QDialog
{
    Q_OBJECT

public:
    UIWebSiteProperties(QWidget *parent, const QString &webSpaceName, const SitePublicationSettings &settings);
    ~UIWebSiteProperties() override;

    // The settings as edited; read by the caller after an accepted run.
    SitePublicationSettings &settings() { return m_settings; }
    // The name the dialog was opened with, or the one its folder was renamed to.
    QString webSpaceName() const { return m_webSpaceName; }

    QLineEdit *leWebSpaceName = nullptr;

public slots:
    void accept() override;

private:
    // Takes the typed name: refuses it or renames the web space's folder to it. False keeps the dialog open.
    bool applyWebSpaceName();

    QString m_webSpaceName;
    SitePublicationSettings m_settings;
};
