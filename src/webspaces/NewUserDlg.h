#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QLineEdit;
class QRegularExpressionValidator;

namespace Ui {
class NewUserDlgClass;
}

// Asks the name of a new web space; closes only on a valid name that no folder of the data folder has.
class NewUserDlg : public QDialog
{
    Q_OBJECT

public:
    explicit NewUserDlg(QWidget *parent);
    ~NewUserDlg() override;

    // The typed name, white space simplified.
    QString name() const;
    // Whether a web space may have that name; every name of a web space's folder obeys it.
    static bool isValidName(const QString &name);
    // The characters a name is made of, as a pattern for a field's validator.
    static QString namePattern();
    // Makes a name field say which characters a name may hold whenever it refuses one.
    static void explainRefusedCharacters(QLineEdit *field);
    // The sentence that says it.
    static QString nameRuleText();

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::NewUserDlgClass> ui;
    QRegularExpressionValidator *nameValidator = nullptr;
};
