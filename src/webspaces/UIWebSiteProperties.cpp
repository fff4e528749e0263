#include "webspaces/UIWebSiteProperties.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

UIWebSiteProperties::UIWebSiteProperties(QWidget *parent, const QString &webSpaceName,
                                         const SitePublicationSettings &settings)
    : QDialog(parent)
    , m_webSpaceName(webSpaceName)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("UIWebSiteProperties"));
    auto *layout = new QVBoxLayout(this);
    leWebSpaceName = new QLineEdit(m_webSpaceName, this);
    leWebSpaceName->setObjectName(QStringLiteral("leWebSpaceName"));
    layout->addWidget(leWebSpaceName);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("dbbButtons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// No connection test runs yet; it is stopped here once the dialog starts one.
UIWebSiteProperties::~UIWebSiteProperties() = default;
