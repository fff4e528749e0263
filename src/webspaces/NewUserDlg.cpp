#include "webspaces/NewUserDlg.h"

#include "ui_NewUserDlg.h"

#include "app/ApplicationSettings.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QToolTip>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// Letters and digits of any script with their marks, and a few safe signs: a name is a folder name.
const char kNameRule[] = "[\\p{L}\\p{M}\\p{N}_\\-.@]+";

} // namespace

NewUserDlg::NewUserDlg(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::NewUserDlgClass)
{
    ui->setupUi(this);
    setFixedDialogSize(this);
    nameValidator = new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kNameRule)), this);
    ui->editName->setValidator(nameValidator);
    explainRefusedCharacters(ui->editName);
}

NewUserDlg::~NewUserDlg() = default;

QString NewUserDlg::name() const
{
    return ui->editName->text().simplified();
}

QString NewUserDlg::namePattern()
{
    return QString::fromLatin1(kNameRule);
}

QString NewUserDlg::nameRuleText()
{
    return tr("A web space name can hold letters, digits and the signs - _ . @ only (no spaces).");
}

void NewUserDlg::explainRefusedCharacters(QLineEdit *field)
{
    // The validator drops a refused character without a word: the user is told why.
    connect(field, &QLineEdit::inputRejected, field, [field]() {
        field->setToolTip(nameRuleText());
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), nameRuleText(), field);
    });
}

bool NewUserDlg::isValidName(const QString &name)
{
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(QString::fromLatin1(kNameRule)));
    // A name starting with a dot would make a hidden folder, which is never listed as a web space.
    return rule.match(name).hasMatch() && !name.startsWith(QLatin1Char('.'));
}

void NewUserDlg::accept()
{
    const QString typed = name();
    QString problem;
    if (!isValidName(typed))
        problem = tr("name is not valid");
    else if (QFileInfo::exists(ApplicationSettings::instance()->getUserFolder(typed)))
        problem = tr("Connexion name already exists !");
    if (problem.isEmpty()) {
        QDialog::accept();
        return;
    }
    ui->editName->setFocus();
    StylizedMessageBox::information(this, windowTitle(), problem, QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}
