#pragma once
// What the tests of the shop's option editors do in their dialogs.

#include "values/HyperLink.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

// A link to a file of the site, as the link dialog makes one.
inline HyperLink fileLink(const QString &url)
{
    HyperLink link;
    link.setLinkType(4);
    link.setUrl(url);
    return link;
}

template<typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

inline void clickButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dialog, "dbbButtons")->button(which)->click();
}
