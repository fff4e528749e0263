#pragma once

#include "values/HyperLink.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class StylizedButton;
class VirtualTreeViewItem;
class WysiwygInspector;

namespace Ui {
class vrenk_link_widgetClass;
}

// Editor of one link: its kind, its destination, and the window or frame it opens in.
// Every completed edit is published as XML text, then as the link itself.
class VrenkLinkWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VrenkLinkWidget(QWidget *parent = nullptr, int allowedTypes = 0x6F, WysiwygInspector *inspector = nullptr);
    ~VrenkLinkWidget() override;

    void setAllowedLinkTypes(int mask) { allowedLinkTypes = mask; }
    int getAllowedLinkTypes() const { return allowedLinkTypes; }
    // Rebuilds the kinds offered and forgets the kind-by-kind memory; hosts call it when bound anew.
    void buildLinkTypeList();
    // Shows a link; publishes nothing.
    void setValue(const HyperLink &link);
    const HyperLink &value() const { return currentLink; }
    void setInspector(WysiwygInspector *inspector);
    void setSpecialCharNoticeVisible(bool visible);
    void setFileFilters(const QStringList &filters) { fileFilters = filters; }

signals:
    void sig_keyDoubleClic();
    void valueChanged(const HyperLink &link);
    void valueXmlChanged(const QString &data);

public slots:
    void setXmlValue(const QString &data);

protected slots:
    void onTypeLinkChanged(int n);
    void onTypeLinkChanged();
    void onInternetUrlChanged(const QString &url);
    void onEmailChanged(const QString &url);
    void onTargetLanguageChange(const QString &code);
    void onLangPageContextChange(const QString &code);
    void onLinkTargetChanged(int n);
    void onLinkTargetLocationChanged(int n);
    void onPageViewChanged(VirtualTreeViewItem *item);
    void onFilesViewChanged(VirtualTreeViewItem *item);
    void onAddResourceFiles();
    void updateInterface();

private:
    void updateSelectedLinkLabel();
    void showPageForType(int type);
    void commitLink();
    void fillTargetList();
    void fillAnchorList(const QString &pageKey);
    bool isFileAddressMode() const { return allowedLinkTypes == 9; }

    static constexpr int kRememberedTypes = 10;

    Ui::vrenk_link_widgetClass *ui = nullptr;
    HyperLink currentLink;
    HyperLink linkByType[kRememberedTypes];
    int allowedLinkTypes = 0x6F;
    int builtLinkTypes = 0;
    WysiwygInspector *inspector = nullptr;
    QStringList fileFilters;
};
