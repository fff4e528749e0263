#pragma once

#include "ui_UITraductor.h"

#include "translator/TranslatorSettings.h"

#include <quazip/quazip.h>

#include <QMainWindow>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

class DetailledView;
class MessageItem;
class MessageModel;
class MessageModelProxy;
class PhraseModel;
class QActionGroup;
class QCloseEvent;
class QMimeData;
class StylizedButton;
class StylizedGroupButton;

// One line of an exchange file: a translation and how many exported messages show its key.
struct ExchangeEntry
{
    QString translation;
    int count = 0;
};
// Keyed by the source-language text, in ascending order.
using ExchangeMap = QMap<QString, ExchangeEntry>;

// The translation editor: the user picks a domain and a pair of languages, translates the
// messages of the target language one by one and saves the target files.
class UITraductor : public QMainWindow
{
    Q_OBJECT

public:
    explicit UITraductor(QWidget *parent = nullptr);
    ~UITraductor() override;

    QString sourceLocale() const { return m_sourceLocale; }
    QString targetLocale() const { return m_targetLocale; }
    bool isDeveloperInterface() const { return m_developerInterface; }
    bool isAdvancedInterface() const { return m_advancedInterface; }
    bool isTranslationModified() const;
    QString currentFilesMask() const;
    QString sourcePath() const { return m_sourcePath; }
    QString targetPath() const { return m_targetPath; }
    QString qmPath() const { return m_qmPath; }
    QString settingsFilePath() const { return m_settingsFilePath; }
    QStringList filesMask() const { return m_filesMask; }
    QStringList predefinedLanguages() const { return m_predefinedLanguages; }
    QStringList ignoredSourceTexts() const { return m_ignoredSourceTexts; }
    double finishedPercent() const { return m_finishedPercent; }
    void initIgnoredSourceTexts();

    // Compiles the target file of one domain into the compiled folder.
    bool releaseDomain(int index);
    // Saves, then compiles every domain; stops at the first failure.
    bool releaseAllDomains();

    // Exchange files: a translator edits the target translations outside the program.
    static QString csvQuote(const QString &text);
    static ExchangeMap parseCsv(const QString &text);
    static QString textEscape(const QString &text);
    static ExchangeMap parseText(const QString &text);
    bool writeCsvFile(const QString &fileName, const ExchangeMap &map);
    bool writeTextFile(const QString &fileName, const ExchangeMap &map);
    QString chooseCsvExportFile(bool web);
    QString chooseTextExportFile(bool web);
    bool readCsvFile(bool web, ExchangeMap &map);
    bool readTextFile(bool web, ExchangeMap &map);
    void applyExchangeMap(int domainIndex, const ExchangeMap &map);
    void collectExchangeMap(int domainIndex, ExchangeMap &map, QStringList &report, int &words,
                            int &nonBlankCharacters, int &characters, bool exportFinished);

    // What a drag of the selected packages carries: one file URL per selected item.
    QMimeData *packagesMimeData() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void applyTranslationRequested(const QString &code);

public slots:
    void setEnabled(bool enabled);
    void setSettingsFilePath(const QString &path);
    void setSourcePath(const QString &path);
    void setTargetPath(const QString &path);
    void setFilesMask(const QStringList &mask);
    bool setSourceLocale(const QString &code);
    bool setTargetLocale(const QString &code);
    void setQmPath(const QString &path);
    void setDeveloperInterface(bool on);
    void setAdvancedInterface(bool on);
    void setPredefinedLanguages(const QStringList &codes);
    void setTranslationModified(bool modified);
    bool saveTranslation();
    void initGui();
    void updateLabelInformations();

protected slots:
    void sbApply_clicked();
    void sbApplySource_clicked();
    void sbApplyTarget_clicked();
    void on_toolBar_actionTriggered(QAction *action);
    void on_aSave_triggered();
    void on_swPages_currentChanged(int index);
    void on_cbShowFinished_toggled(bool checked);
    void on_pbClearContext_clicked();
    void on_cbContext_currentIndexChanged(int index);
    void on_pbClearSearch_clicked();
    void on_leSearch_textChanged(const QString &text);
    void on_cbShowContext_toggled(bool checked);
    void on_tvSource_doubleClicked(const QModelIndex &index);
    void on_tvGuesses_doubleClicked(const QModelIndex &index);
    void tvSource_currentChanged(const QModelIndex &current, const QModelIndex &previous);
    void on_cbTSSource_currentIndexChanged(int index);
    void on_cbTSTarget_currentIndexChanged(int index);
    void on_teTargetTranslation_textChanged();
    void on_cbFinished_clicked(bool checked);
    void on_pbDelete_clicked();
    void on_pbAddLanguage_clicked();

    void on_pbWebImport_clicked();
    void on_pbAppImport_clicked();
    void on_pbWebExport_clicked();
    void on_pbAppExport_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Follows the interface language like the other windows, when the program switches it.
    void changeEvent(QEvent *event) override;

private:
    friend class tst_UITraductorExchange;
    friend class tst_UITraductorExchangeFormats;
    friend class tst_TranslatorSettings;
    friend class tst_UITraductorRelease;
    friend class tst_UITraductorPackages;
    friend class tst_MainWindowTraductor;
    friend class tst_UITraductor;

    void retranslate();
    void importWebCsv();
    void importAppCsv();
    void exportWebCsv();
    void exportAppCsv();
    void importWebText();
    void importAppText();
    void exportWebText();
    void exportAppText();
    enum class ExchangeFormat { Csv, Text };
    void importExchange(ExchangeFormat format, bool web);
    void exportExchange(ExchangeFormat format, bool web);
    QString exchangeFileName(bool web, const QString &extension) const;
    void rememberExchangeFolder(const QString &fileName);
    bool writeExchangeFile(const QString &fileName, const QByteArray &bytes, const QString &title);
    bool readExchangeFile(const QString &fileName, const QString &title, QString *text);

    QString languageFile(const QString &folder, const QString &code) const;
    // Rebuilds one zip per target language in the target folder and lists the zips found there.
    void updatePackages();
    // The codes of every file of the target folder that a domain's pattern names (the part its
    // "*" stands for: app_pt_BR.ts gives pt_BR).
    QStringList targetFileCodes() const;
    bool createNewTranslation(const QString &code);
    bool copySourceTranslation(const QString &code);
    void updateSourceStatus();
    void updateStatistics();
    void updateGuesses(const QString &sourceText);
    bool reopenAfterFailure(const QString &failedCode);
    // Selects the message that was selected at the last close, when the open translation has it.
    void selectStoredMessage();
    void addLanguageItem(QComboBox *box, const QString &code);
    QModelIndex firstSelectedIndex() const;
    MessageItem *counterpart(MessageItem *message) const;

    Ui_UITraductor ui;
    QActionGroup *m_pageActions = nullptr;
    MessageModelProxy *m_proxyModel = nullptr;
    MessageModel *m_sourceModel = nullptr;
    MessageModel *m_targetModel = nullptr;
    PhraseModel *m_guessModel = nullptr;
    TranslatorSettings m_settings;
    QString m_settingsFilePath;
    QString m_sourcePath;
    QString m_targetPath;
    QStringList m_filesMask;
    QString m_sourceLocale;
    QString m_targetLocale;
    // The target file of the domain and language last opened, loaded or not; empty without a language.
    QString m_targetFile;
    QString m_qmPath;
    DetailledView *m_sourceTextView = nullptr;
    DetailledView *m_guessesView = nullptr;
    StylizedGroupButton *m_applyGroup = nullptr;
    StylizedButton *m_releaseApplyButton = nullptr;
    StylizedButton *m_applySourceButton = nullptr;
    StylizedButton *m_applyTargetButton = nullptr;
    bool m_developerInterface = true;
    bool m_advancedInterface = false;
    QPoint m_dragStartPosition;
    QuaZip m_zip;
    double m_finishedPercent = 0.0;
    QStringList m_predefinedLanguages;
    QAction *m_applyGroupAction = nullptr;
    QStringList m_ignoredSourceTexts;
    // A failed re-creation of the current target must not recall itself again.
    bool m_reopeningTarget = false;
};
