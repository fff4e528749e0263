#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;
class VrenkColor;
class WysiwygModuleGeneric;
class WysiwygScene;
class XmlMapping;

// Binds inspector widgets to the fields of the selected components' snapshots and turns
// edits into undoable changes. The equality tests decide whether a field is mixed.
class WysiwygPropertiesManager : public QObject
{
    Q_OBJECT

public:
    explicit WysiwygPropertiesManager(QObject *parent = nullptr);
    ~WysiwygPropertiesManager() override;

    void setScene(WysiwygScene *scene);
    WysiwygScene *getScene() const;
    void clear();
    void addModule(WysiwygModuleGeneric *module);
    const QList<WysiwygModuleGeneric *> &getModules() const { return modules; }

    // Each takes one widget and the address of one field of one module's snapshot; a sheet
    // calls it once per selected module.
    void bindIntValue(QWidget *widget, int *field);
    void bindXmlValue(QWidget *widget, XmlMapping *field);
    void bindColor(QWidget *widget, VrenkColor *field);
    void bindColor(QWidget *widget, QColor *field);
    void bindPlainTextEdit(QPlainTextEdit *widget, QString *field);
    void bindTextEdit(QTextEdit *widget, QString *field);
    void bindLineEdit(QLineEdit *widget, QString *field);
    void bindFontComboBox(QFontComboBox *widget, QString *field);
    void bindComboBoxText(QComboBox *widget, QString *field);
    void bindComboBoxIndex(QComboBox *widget, int *field);
    void bindCheckButton(QAbstractButton *widget, bool *field);
    void bindGroupBox(QGroupBox *widget, bool *field);
    void bindCheckBox(QCheckBox *widget, bool *field);
    // A widget that makes sense for one component only: enabled while one module is bound.
    void bindSingleSelectionWidget(QWidget *widget);

    static bool isEqualBool(const bool *a, const bool *b);
    static bool isEqualString(const QString *a, const QString *b);
    static bool isEqualInt(const int *a, const int *b);
    static bool isEqualColor(const QColor *a, const QColor *b);
    // Compares the resolved colours: a theme entry equals the plain colour it stands for.
    static bool isEqualVrenkColor(const VrenkColor *a, const VrenkColor *b);
    // Compares the records' dumps.
    static bool isEqualXml(const XmlMapping *a, const XmlMapping *b);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void propertiesChanged();

public slots:
    void notifyPropertyChanged();
    // True while a change of this manager's sheet goes into the history.
    bool isRegistering() const { return registering; }

protected slots:
    void onLineEditChanged(const QString &text);
    void onTextEditChanged();
    void onPlainTextEditChanged();
    void onCheckStateChanged(int state);
    void onComboActivated(int index);
    void onCustomValueChanged(int value);
    void onCustomValueChanged(const QColor &color);
    void onCustomValueChanged2(const QColor &color);
    void onCustomValueChanged2(int paletteIndex, QPalette::ColorRole role, int alphaPercent);
    void onXmlMappingValueChanged(const QString &xml);
    void onCheckQGroupBoxStateChanged(bool on);
    void onComboActivatedString(int index);
    void onCheckButtonStateChanged(bool on);
    void onFontComboChanged(const QFont &font);

private:
    // Records the entry; true when the widget was bound before and its values differ from the new one.
    template<class T, class Equal>
    bool record(QWidget *widget, T *field, Equal equal, const char *signal, const char *slot,
                const char *signal2 = nullptr, const char *slot2 = nullptr);
    QList<void *> fieldsOfSender() const;
    // Writes the value into every field bound to the sending widget, then reports one change.
    template<typename T>
    void writeSenderFields(const T &value)
    {
        for (void *field : fieldsOfSender())
            *static_cast<T *>(field) = value;
        notifyPropertyChanged();
    }
    void repaintModules();
    void forgetModule(QObject *module);
    // The changes a widget makes while the user keeps at it (one drag of a slider, one typing run
    // in a field) form one gesture of the scene: it ends with the next mouse press, once the
    // release of the mouse is handled, or when the focus leaves the widget.
    void continueGesture(QObject *origin);
    void endGesture();
    void onFocusChanged(QWidget *old, QWidget *now);

    QMap<QWidget *, bool> singleSelectionWidgets;
    QMultiMap<QObject *, void *> boundFields;
    QList<WysiwygModuleGeneric *> modules;
    // A queued end of a gesture may come after the scene went.
    QPointer<WysiwygScene> scene;
    // Which entries each module's snapshot holds, so that a module destroyed while bound
    // takes its fields with it.
    QMap<QObject *, QList<QPair<QObject *, void *>>> fieldsByModule;
    // The scene's gesture that this manager's changes go on with, and the widget that made them.
    quint64 gesture = 0;
    QPointer<QObject> gestureOrigin;
    bool watchingInput = false;
    bool registering = false;
};
