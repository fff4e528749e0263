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

    QLineEdit *leWebSpaceName = nullptr;

private:
    QString m_webSpaceName;
    SitePublicationSettings m_settings;
};
