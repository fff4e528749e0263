#include "generation/WebCommonMessages.h"

WebCommonMessages::WebCommonMessages()
{
    setElementName(QStringLiteral("vrenk_common_messages.xml"));
}

int WebCommonMessages::contentVersion() const
{
    return 25;
}

bool WebCommonMessages::writeFile(WebProject *, const QString &)
{
    // The messages files are not produced yet.
    return false;
}
