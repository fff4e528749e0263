#pragma once

#include <QTranslator>

class MessageModel;

// A translator that reads its translations from a live message model, so that edits show
// at once in the running program.
class ModelTranslator : public QTranslator
{
public:
    explicit ModelTranslator(MessageModel *model);

    // The first translation of the message, whatever its state; null when the model has none.
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    MessageModel *model() const;
};
