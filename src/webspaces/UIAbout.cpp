/*
 * Fills the about box once, at construction, and paints a white area behind its upper part.
 */
#include "webspaces/UIAbout.h"

#include "ui_UIAbout.h"

#include "app/VersionEntry.h"
#include "widgets/WidgetHelpers.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

UIAbout::UIAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UIAbout)
{
    ui->setupUi(this);
    setFixedDialogSize(this);

    // A missing version record leaves 0.0.0.
    VersionEntry version;
    readInstalledVersion(&version);
    // The label's text from the form is the template: its place marker receives the version
    // number.
    ui->lVersion->setText(ui->lVersion->text().arg(version.getNumber(), 0, QLatin1Char(' ')));

    ui->lLicense->setText(QStringLiteral("Quorvastelle"));

    // The name is lowered first, so the word is found in any case and anywhere in it.
    const bool earlierName = QCoreApplication::applicationName().toLower().contains(QLatin1String("tessaline"));
    ui->lLogo->setPixmap(QPixmap(earlierName ? QStringLiteral(":/images/app.png")
                                             : QStringLiteral(":/images/quorva_app_banner.png")));
}

UIAbout::~UIAbout() = default;

void UIAbout::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The Close button keeps the window's own colour along the bottom.
    painter.fillRect(QRect(0, 0, width(), height() - 50), Qt::white);
    // Ended by hand, so that no painter is active on the dialog when the base handler runs.
    painter.end();
    QDialog::paintEvent(event);
}
