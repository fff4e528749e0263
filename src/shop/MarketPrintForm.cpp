#include "shop/MarketPrintForm.h"

MarketPrintForm::MarketPrintForm(const QString &kind)
    : m_kind(kind)
{
    setElementName(kind == QLatin1String("php") ? QStringLiteral("vrenk_market_print_form.php")
                                                : QStringLiteral("vrenk_market_print_form.html"));
}

int MarketPrintForm::contentVersion() const
{
    return 12;
}

void MarketPrintForm::generate(WebProject *, ProjectGeneration *)
{
}

bool MarketPrintForm::writeFile(WebProject *, const QString &)
{
    // The order form is not produced yet.
    return false;
}
