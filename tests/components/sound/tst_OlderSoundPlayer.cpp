/*
 * Converts the XML data of an older sound player to the current sound data and checks what the
 * conversion fills in. Each row supplies one older XML text, which the test converts, casts to a
 * sound and compares.
 */
#include "components/media/OlderPlayers.h"
#include "legacy/OlderPages.h"

#include "components/sound/VrenkDataSound.h"

#include <QtTest>

#include <memory>

// The site's own sound player of the older page format converted to a sound player.
class TestOlderSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void playerDefaults_data();
    void playerDefaults();
};

void TestOlderSoundPlayer::playerDefaults_data()
{
    QTest::addColumn<QString>("data");
    QTest::newRow("empty data") << "<data/>";
    QTest::newRow("volume 40, no shadow")
        << "<data><default_volume val=\"40\"/><navbar_graphic><has_shadow val=\"false\"/>"
           "<has_3d_effect val=\"false\"/></navbar_graphic></data>";
}

void TestOlderSoundPlayer::playerDefaults()
{
    QFETCH(QString, data);
    std::unique_ptr<XmlMapping> current;
    convertOlderPlayer(QStringLiteral("WebCompFlashSoundData"), data, &current);
    // The cast gives null if the conversion built another kind of component.
    auto *sound = dynamic_cast<VrenkDataSound *>(current.get());
    QVERIFY(sound);
    // Neither row sets a background or a file, so both must equal those of a newly made sound.
    VrenkDataSound fresh;
    QCOMPARE(xmlOf(sound->background), xmlOf(fresh.background));
    QCOMPARE(xmlOf(sound->data.file), xmlOf(fresh.data.file));
    checkOlderPlayerDefaults(*sound, sound->data.navbar_graphic, sound->data.default_volume,
                             sound->data.option_autoplay, sound->data.option_loop);
}

QV_TEST_MAIN(TestOlderSoundPlayer)
#include "tst_OlderSoundPlayer.moc"
