#include "translator/ModelTranslator.h"

#include "translator/MessageModel.h"

ModelTranslator::ModelTranslator(MessageModel *model)
    : QTranslator(model)
{
}

MessageModel *ModelTranslator::model() const
{
    return static_cast<MessageModel *>(parent());
}

QString ModelTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                   int) const
{
    // The program's texts reach translators as UTF-8; read as Latin-1 every accented
    // text would miss its message.
    const MessageItem *item = model()->findMessage(
        QString::fromUtf8(context), QString::fromUtf8(sourceText),
        disambiguation ? QString::fromUtf8(disambiguation) : QString());
    if (!item)
        return QString();
    return item->translation();
}

bool ModelTranslator::isEmpty() const
{
    return model()->totalMessageCount() == 0;
}
