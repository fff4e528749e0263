#pragma once

#include <QDialog>
#include <QStandardItemModel>
#include <QString>

#include <memory>

class QSortFilterProxyModel;

namespace Ui {
class UIChooseHost;
}

// The provider rows of the host chooser: name, host code and sort key.
class HostListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit HostListModel(QObject *parent);

    void addHost(const QString &code, const QString &name, int priority);
};

// Lets the user pick a hosting provider by country, or ask for manual configuration ("custom").
class UIChooseHost : public QDialog
{
    Q_OBJECT

public:
    UIChooseHost(QWidget *parent, const QString &hostCode);
    ~UIChooseHost() override;

    // Empty after a rejected run.
    QString selectedHost() const { return m_selectedHost; }

    // The provider whose shown name comes from the catalogue rather than the host list.
    static QString accessProviderCode();

protected slots:
    void onGbClicked(bool checked);
    void onChangeCountries(const QString &countryCode);
    void onChangeCountries(int row);
    void onChangeProviders(int row);
    void on_dbbButtons_helpRequested();

public slots:
    void reject() override;
    void accept() override;

private:
    std::unique_ptr<Ui::UIChooseHost> ui;
    QString m_selectedHost;
    QString m_hostCode;
    QSortFilterProxyModel *m_providers = nullptr;
};
