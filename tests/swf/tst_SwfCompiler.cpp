#include "generation/FontLibraryBuilder.h"
#include "swf/SwfCompiler.h"
#include "swf/SwfDocument.h"

#include "MessageCapture.h"
#include "TransformFixture.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString font(const char *id, const char *glyphs = "a")
{
    return QStringLiteral("<font id=\"%1\" import=\"\" name=\"DejaVu%20Sans\" glyphs=\"%2\"/>")
        .arg(QLatin1String(id), QLatin1String(glyphs));
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

struct Tag
{
    int code;
    QByteArray bytes; // header included
};

// The tags of an SWF body that follows the movie header.
QList<Tag> tagsOf(const QByteArray &body)
{
    const int rectBits = 5 + 4 * (uchar(body.at(0)) >> 3);
    int at = (rectBits + 7) / 8 + 4;
    QList<Tag> tags;
    while (at + 2 <= body.size()) {
        const int start = at;
        const quint16 word = qFromLittleEndian<quint16>(body.constData() + at);
        at += 2;
        qint64 length = word & 63;
        if (length == 63) {
            length = qFromLittleEndian<quint32>(body.constData() + at);
            at += 4;
        }
        at += int(length);
        tags.append({word >> 6, body.mid(start, at - start)});
    }
    return tags;
}

// A compiled file read back: its bytes, its body inflated, its records as XML.
struct ReadBack
{
    explicit ReadBack(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        bytes = file.readAll();
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + 4);
        QByteArray sized(4, 0);
        qToBigEndian<quint32>(length - 8, sized.data());
        body = bytes.startsWith("CWS") ? qUncompress(sized + bytes.mid(8)) : bytes.mid(8);
        file.seek(0);
        swf::SwfContext ctx;
        if (document.load(&file, &ctx, file.size()))
            xml = document.getXml(&ctx);
    }
    ~ReadBack() { xmlFreeDoc(xml); }

    QByteArray bytes;
    QByteArray body;
    swf::SwfDocument document;
    xmlDocPtr xml = nullptr;
};

QStringList elementNames(xmlDocPtr doc, const char *path)
{
    QStringList names;
    if (!doc)
        return names;
    xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
    xmlXPathObjectPtr set = xmlXPathEvalExpression(BAD_CAST path, ctx);
    for (int i = 0; set && set->nodesetval && i < set->nodesetval->nodeNr; ++i)
        names << QString::fromUtf8(reinterpret_cast<const char *>(set->nodesetval->nodeTab[i]->name));
    xmlXPathFreeObject(set);
    xmlXPathFreeContext(ctx);
    return names;
}

// Each selected tag as its name and id; an export as the name and id of its symbol.
QString tagSummary(xmlDocPtr doc, const char *path)
{
    QStringList parts;
    if (!doc)
        return QStringLiteral("<no result>");
    xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
    xmlXPathObjectPtr set = xmlXPathEvalExpression(BAD_CAST path, ctx);
    const auto attribute = [](xmlNodePtr node, const char *name) {
        xmlChar *value = node ? xmlGetProp(node, BAD_CAST name) : nullptr;
        const QString text = value ? QString::fromUtf8(reinterpret_cast<const char *>(value)) : QString();
        xmlFree(value);
        return text;
    };
    for (int i = 0; set && set->nodesetval && i < set->nodesetval->nodeNr; ++i) {
        xmlNodePtr tag = set->nodesetval->nodeTab[i];
        QString part = QString::fromUtf8(reinterpret_cast<const char *>(tag->name));
        if (xmlStrEqual(tag->name, BAD_CAST "Export")) {
            xmlNodePtr symbol = xmlFirstElementChild(xmlFirstElementChild(tag));
            part += QLatin1Char(':') + attribute(symbol, "name") + QLatin1Char('=') + attribute(symbol, "objectID");
        } else if (xmlHasProp(tag, BAD_CAST "objectID")) {
            part += QLatin1Char(':') + attribute(tag, "objectID");
        }
        parts << part;
    }
    xmlXPathFreeObject(set);
    xmlXPathFreeContext(ctx);
    return parts.join(QLatin1Char(' '));
}

QString drawing()
{
    return QStringLiteral(QV_TEST_DATA "/drawing.svg");
}

} // namespace

class TestSwfCompiler : public QObject
{
    Q_OBJECT

private slots:
    void stylesheetResults_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        const QString header = QStringLiteral("concat(/swf/@version,' ',/swf/@compressed,' ',//Header/@framerate,' ',"
                                              "//Header/@frames,' ',//size/Rectangle/@left,' ',//size/Rectangle/@right,"
                                              "' ',//size/Rectangle/@top,' ',//size/Rectangle/@bottom,' ',"
                                              "count(//FileAttributes),' ',name(//tags/*[last()]))");
        QTest::newRow("movie defaults") << "<movie/>" << header << "7 1 12 1 0 6400 0 4800 0 End";
        QTest::newRow("movie attributes") << "<movie version=\"8\" compressed=\"false\" framerate=\"25\" frames=\"3\" "
                                             "left=\"10\" width=\"100\" top=\"2\" height=\"50\"/>"
                                          << header << "8 0 25 3 200 2200 40 1040 1 End";
        QTest::newRow("version 9 has no file attributes") << "<movie version=\"9\"/>" << header
                                                          << "9 1 12 1 0 6400 0 4800 0 End";
        QTest::newRow("file attributes")
            << "<movie version=\"8\" local-access=\"network\"><meta title=\"T\" description=\"D\" x=\"y\"/></movie>"
            << "concat(//FileAttributes/@hasMetaData,' ',//FileAttributes/@useNetwork,' ',"
               "//Metadata/rdf:RDF/rdf:Description/dc:title,' ',//rdf:Description/dc:description,' ',count(//rdf:Description/*))"
            << "1 1 T D 2";
        QTest::newRow("file attributes without meta") << "<movie version=\"8\" local-access=\"filesystem\"/>"
                                                      << "concat(//FileAttributes/@hasMetaData,//FileAttributes/@useNetwork)"
                                                      << "00";
        const QString rgb = QStringLiteral("concat(//Color/@red,' ',//Color/@green,' ',//Color/@blue,' ',"
                                           "count(//Color/@alpha))");
        QTest::newRow("background colour text") << "<movie><background color=\"#336699\"/></movie>" << rgb
                                                << "0x33 0x66 0x99 0";
        QTest::newRow("background components") << "<movie><background red=\"1\"/></movie>" << rgb << "1 200 200 0";
        QTest::newRow("the font library's background") << "<movie><background color=\"#ffffff\"/></movie>" << rgb
                                                       << "0xff 0xff 0xff 0";
        const QString rgba = QStringLiteral("concat(//Color/@red,' ',//Color/@green,' ',//Color/@blue,' ',//Color/@alpha)");
        QTest::newRow("rgba colour text") << "<movie><textfield color=\"#11223344\"/></movie>" << rgba
                                          << "0x11 0x22 0x33 0x44";
        QTest::newRow("rgba defaults") << "<movie><textfield/></movie>" << rgba << "0 0 0 255";
        QTest::newRow("rgba alpha attribute") << "<movie><textfield color=\"#112233\" alpha=\"9\"/></movie>" << rgba
                                              << "0x11 0x22 0x33 9";
        QTest::newRow("fonts get ids in order")
            << "<movie>" + font("font0") + font("font1") + "</movie>"
            << "concat(//DefineFont2[1]/@objectID,' ',//DefineFont2[2]/@objectID,' ',count(//Export))" << "1 2 0";
        QTest::newRow("fonts in a library are exported")
            << "<movie><library>" + font("font0") + "<clip id=\"c\"/>" + font("font1") + "</library></movie>"
            << "concat(//DefineFont2[1]/@objectID,' ',//DefineFont2[2]/@objectID,' ',count(//Export),' ',"
               "//Export[1]//Symbol/@objectID,//Export[1]//Symbol/@name,' ',//Export[1]/@count,' ',"
               "//Export[3]//Symbol/@objectID,//Export[3]//Symbol/@name)"
            << "1 3 3 1font0 1 3font1";
        QTest::newRow("an imported font keeps its record, with its id")
            << "<movie>" + font("font0", "ba") + "</movie>"
            << "concat(//DefineFont2/@objectID,' ',count(//DefineFont2/@objectID),' ',//DefineFont2/@name,' ',"
               "count(//DefineFont2/glyphs/Glyph),' ',name(//DefineFont2/*[4]))"
            << "1 1 DejaVu%20Sans 2 wideKerning";
        QTest::newRow("id 65535") << "<movie>" + font("65535") + "</movie>"
                                  << "concat(//DefineFont2/@objectID,' ',//ShowFrame)" << "65535 ";
        QTest::newRow("font without import")
            << "<movie><font id=\"f\" name=\"Sans\"/><font/></movie>"
            << "concat(//DefineFont2[1]/@objectID,' ',//DefineFont2[1]/@name,' ',//DefineFont2[1]/@language,' ',"
               "//DefineFont2[1]/@wideGlyphOffsets,' ',count(//DefineFont2[1]/*),' ',//DefineFont2[2]/@objectID)"
            << "1 Sans 1 0 0 2";
        QTest::newRow("frames") << "<movie><frame name=\"one\"><stop/></frame><frame/></movie>"
                                << "concat(name(//tags/*[1]),' ',name(//tags/*[1]/actions/*[1]),' ',"
                                   "//tags/*[2]/@label,' ',name(//tags/*[3]),' ',name(//tags/*[4]),' ',//Header/@frames)"
                                << "DoAction Stop one ShowFrame ShowFrame 1";
        QTest::newRow("place at a taken depth")
            << "<movie><frame><place id=\"a\" depth=\"2\"/><place id=\"b\" depth=\"2\" x=\"1\" y=\"2\" scale=\"3\"/>"
               "</frame></movie>"
            << "concat(count(//RemoveObject2),' ',//RemoveObject2/@depth,' ',//PlaceObject2[2]/@morph,' ',"
               "//PlaceObject2[1]/@morph,' ',//PlaceObject2[2]/@objectID,' ',//PlaceObject2[2]//Transform/@transX,' ',"
               "//PlaceObject2[2]//Transform/@transY,' ',//PlaceObject2[2]//Transform/@scaleX,' ',"
               "name(//PlaceObject2[2]/preceding-sibling::*[1]))"
            << "1 2 1 0 2 20 40 3 RemoveObject2";
        QTest::newRow("place at a depth taken in an earlier frame")
            << "<movie><frame><place id=\"a\" depth=\"2\"/></frame><frame><place id=\"a\" depth=\"2\"/>"
               "<place id=\"a\" depth=\"3\"/></frame></movie>"
            << "concat(count(//RemoveObject2),' ',//PlaceObject2[2]/@morph,//PlaceObject2[3]/@morph,' ',"
               "//PlaceObject2[3]/@objectID,' ',//PlaceObject2[1]/@replace,' ',count(//PlaceObject2[1]/@name))"
            << "1 10 1 0 1";
        QTest::newRow("place with variables")
            << "<movie><place id=\"a\" depth=\"1\" name=\"n\"><string name=\"s\" value=\"v\"/>"
               "<number name=\"x\" value=\"1.5\"/><boolean name=\"b\" value=\"1\"/><other/></place></movie>"
            << "concat(//PlaceObject2/@allflags1,' ',//PlaceObject2/@name,' ',//Event[1]/@flags1,' ',"
               "count(//Event),' ',count(//Event[2]/@*),' ',count(//Event[1]/actions/SetVariable),' ',"
               "//StackDouble/@value,' ',//StackBoolean/@value,' ',name(//Event[1]/actions/*[last()]),' ',"
               "name(//PlaceObject2/*[last()]))"
            << "0x200 n 0x200 2 0 3 1.5 1 EndAction transform";
        QTest::newRow("transform moves a placed character")
            << "<movie><frame><place id=\"a\" depth=\"5\"/><place id=\"b\" depth=\"6\"/><transform id=\"a\" x=\"2\"/>"
               "</frame></movie>"
            << "concat(//PlaceObject2[3]/@replace,' ',//PlaceObject2[3]/@depth,' ',//PlaceObject2[3]/@objectID,' ',"
               "//PlaceObject2[3]//Transform/@transX,' ',//PlaceObject2[3]//Transform/@scaleY)"
            << "1 5 1 40 1";
        const QString edit = QStringLiteral(
            "concat(//DefineEditText/@objectID,' ',//DefineEditText/@fontRef,' ',//DefineEditText/@fontHeight,' ',"
            "//DefineEditText/@leading,' ',//DefineEditText/@wordWrap,' ',//DefineEditText/@readOnly,' ',"
            "//DefineEditText/@variableName,' ',//DefineEditText/size/Rectangle/@left,' ',"
            "//DefineEditText/size/Rectangle/@right,' ',//DefineEditText/size/Rectangle/@bottom,' ',"
            "count(//DefineEditText/@initialText))");
        QTest::newRow("textfield defaults") << "<movie><textfield/></movie>" << edit << "1 1 240 20 1 0  0 100 100 0";
        QTest::newRow("textfield attributes")
            << "<movie><textfield id=\"t\" font=\"f\" size=\"10\" leading=\"2\" x=\"1\" width=\"5\" height=\"3\" "
               "wordWrap=\"0\" readOnly=\"1\" name=\"var\" text=\"hi\"/></movie>"
            << edit << "1 2 200 40 0 1 var 20 120 60 1";
        QTest::newRow("textfield text from its content")
            << "<movie version=\"8\"><textfield text=\"ignored\">A <b x=\"1\">bold</b> <text-settings render=\"advanced\"/>"
               "</textfield></movie>"
            << "//DefineEditText/@initialText"
            << "A <b x=\"1\">bold</b> <text-settings render=\"advanced\"></text-settings>";
        const QString csm = QStringLiteral("concat(count(//CSMTextSettings),' ',//CSMTextSettings/@objectID,' ',"
                                           "//CSMTextSettings/@useFlashType,' ',//CSMTextSettings/@gridFit,' ',"
                                           "//CSMTextSettings/@thickness,' ',//CSMTextSettings/@sharpness)");
        QTest::newRow("text settings limits")
            << "<movie version=\"8\"><textfield id=\"t\"><text-settings render=\"advanced\" grid=\"sub-pixel\" "
               "thickness=\"500\" sharpness=\"-1000\"/></textfield></movie>"
            << csm << "1 1 1 2 200 -400";
        QTest::newRow("text settings within limits")
            << "<movie version=\"8\"><textfield><text-settings grid=\"pixel\" thickness=\"-12.5\"/></textfield></movie>"
            << csm << "1 1 0 1 -12.5 0";
        QTest::newRow("text settings need version 8")
            << "<movie version=\"7\"><textfield><text-settings/></textfield></movie>" << csm << "0     ";
        QTest::newRow("clip with a class")
            << "<movie><clip id=\"x\" class=\"a.b.C\"><stop/></clip></movie>"
            << "concat(//DefineSprite[1]/@objectID,' ',name(//DefineSprite[1]/tags/*[1]),' ',//DefineSprite[2]/@objectID,"
               "' ',//Export/@count,' ',//Export//Symbol/@name,' ',//DoInitAction/@sprite,' ',"
               "count(//Dictionary/strings/String),' ',//Dictionary/strings/String[3]/@value,"
               "//Dictionary/strings/String[4]/@value,//Dictionary/strings/String[6]/@value)"
            << "1 DoAction 2 1 __Packages.tarvock.registerClass.x 2 6 xaC";
        QTest::newRow("class registration actions")
            << "<movie><clip id=\"x\" class=\"a.b.C\"/></movie>"
            << "concat(name(//DoInitAction/actions/*[2]),//DoInitAction/actions/*[2]//@index,' ',"
               "name(//DoInitAction/actions/*[3]),' ',//DoInitAction/actions/*[4]//@index,name(//DoInitAction/actions/*[5]),"
               "' ',//DoInitAction/actions/*[6]//@index,name(//DoInitAction/actions/*[7]),' ',"
               "count(//DoInitAction/actions/*[8]/items/*),//DoInitAction/actions/*[8]/items/StackInteger/@value,' ',"
               "name(//DoInitAction/actions/*[last()]))"
            << "PushData3 GetVariable 4GetMember 5GetMember 32 EndAction";
        QTest::newRow("call") << "<movie><call/></movie>"
                              << "concat(//Export//Symbol/@name,' ',//StackString[1]/@value,' ',count(//DefineSprite))"
                              << "__Packages.tarvock.call.Main.main Main 1";
        QTest::newRow("set") << "<movie><set name=\"n\" member=\"m\" value=\"v\"/></movie>"
                             << "concat(//Export//Symbol/@name,' ',//Dictionary//String[4]/@value,' ',"
                                "name(//DoInitAction/actions/*[last()-1]))"
                             << "__Packages.tarvock.set.n.m v SetMember";
        QTest::newRow("video defaults") << "<movie><video smoothing=\"\"/></movie>"
                                        << "concat(//DefineVideoStream/@objectID,' ',//DefineVideoStream/@frames,' ',"
                                           "//DefineVideoStream/@width,' ',//DefineVideoStream/@height,' ',"
                                           "//DefineVideoStream/@smoothing,' ',//DefineVideoStream/@codec)"
                                        << "1 0 160 120 1 0";
        QTest::newRow("scale grid") << "<movie version=\"8\"><scale-grid id=\"g\" left=\"1\" right=\"2\" top=\"3\" "
                                       "bottom=\"4\"/></movie>"
                                    << "concat(//DefineScalingGrid/@objectID,' ',//splitter/Rectangle/@right,' ',"
                                       "//splitter/Rectangle/@bottom)"
                                    << "1 40 80";
        QTest::newRow("scale grid needs version 8") << "<movie><scale-grid/></movie>" << "count(//DefineScalingGrid)"
                                                    << "0";
        QTest::newRow("records pass through") << "<movie><ScriptLimits timeout=\"5\"/></movie>"
                                              << "//tags/ScriptLimits/@timeout" << "5";
        const QString import = QStringLiteral("concat(name(%1),' ',%1/@url,' ',%1/@reserved1,%1/@reserved2,' ',"
                                              "//Symbol/@objectID,' ',//Symbol/@name,' ',//PlaceObject2/@objectID)")
                                   .arg(QLatin1String("//tags/*[self::Import or self::ImportAssets2]"));
        QTest::newRow("import in version 7")
            << "<movie><import url=\"lib.swf\" symbol=\"btn\"/><place id=\"btn\" depth=\"1\"/></movie>" << import
            << "Import lib.swf  1 btn 1";
        QTest::newRow("import in version 8")
            << "<movie version=\"8\"><import url=\"lib.swf\" symbol=\"btn\"/><place id=\"btn\" depth=\"1\"/></movie>"
            << import << "ImportAssets2 lib.swf 10 1 btn 1";
        QTest::newRow("imported symbol mapped like any id")
            << "<movie version=\"9\"><clip id=\"a\"/><import url=\"u\" symbol=\"btn\"/><place id=\"btn\" depth=\"1\"/>"
               "</movie>"
            << "concat(name(//tags/*[2]),' ',//Symbol/@objectID,' ',//PlaceObject2/@objectID)" << "ImportAssets2 2 2";
        QTest::newRow("a drawing that is not there leaves its export")
            << "<movie><library><clip id=\"d\" import=\"/no/such/folder/d.svg\" class=\"a.D\"/></library></movie>"
            << "concat(count(/swf/Header/tags/*),' ',name(//tags/*[1]),' ',//tags/*[1]//Symbol/@name,//tags/*[1]//Symbol/@objectID,"
               "' ',//tags/*[3]//Symbol/@name)"
            << "5 Export d1 __Packages.tarvock.registerClass.d";
    }

    void stylesheetResults()
    {
        QFETCH(QString, description);
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        MessageCapture capture;
        QTemporaryDir dir;
        Transformed t(SwfCompiler::builtInStylesheet(), description, dir.filePath(QStringLiteral("o.swf")));
        QVERIFY2(t.ok(), capture.errText().constData());
        QCOMPARE(t.text(expression), expected);
    }

    void importersThisCompilerLacksFailTheCompile_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("drawing");
        QTest::addColumn<QByteArray>("function");
        QTest::newRow("JPG in capitals") << "<movie><clip id=\"a\" import=\"photo.JPG\"/></movie>" << QByteArray()
                                         << QByteArray("import-jpeg");
        QTest::newRow("jpeg") << "<movie><clip import=\"photo.jpeg\"/></movie>" << QByteArray() << QByteArray("import-jpeg");
        QTest::newRow("png") << "<movie><clip import=\"a.png\"/></movie>" << QByteArray() << QByteArray("import-png");
        QTest::newRow("png bitmap") << "<movie><bitmap import=\"a.Png\"/></movie>" << QByteArray()
                                    << QByteArray("import-png");
        QTest::newRow("mask") << "<movie><clip import=\"a.png\" mask=\"m.png\"/></movie>" << QByteArray()
                              << QByteArray("import-jpega");
        QTest::newRow("mp3") << "<movie><sound id=\"s\" import=\"a.MP3\"/></movie>" << QByteArray()
                             << QByteArray("import-mp3");
        QTest::newRow("swf") << "<movie><clip import=\"other.swf\"/></movie>" << QByteArray() << QByteArray("document");
        QTest::newRow("component") << "<movie><component id=\"c\" file=\"other.swf\"/></movie>" << QByteArray()
                                   << QByteArray("document");
        QTest::newRow("import of a file's exports") << "<movie><import url=\"u\" file=\"other.swf\"/></movie>"
                                                    << QByteArray() << QByteArray("document");
        QTest::newRow("svg path")
            << "<movie><clip import=\"%1\"/></movie>"
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><path id=\"p\" d=\"M 0 0 L 1 1\"/></svg>")
            << QByteArray("path");
    }

    void importersThisCompilerLacksFailTheCompile()
    {
        QFETCH(QString, description);
        QFETCH(QByteArray, drawing);
        QFETCH(QByteArray, function);
        MessageCapture capture;
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("d.svg"));
        if (!drawing.isEmpty())
            writeFile(svg, drawing);
        const QString path = dir.filePath(QStringLiteral("m.swf"));
        SwfCompiler compiler;
        compiler.setQuiet(true);
        QCOMPARE(compiler.compile(description.contains(QLatin1String("%1")) ? description.arg(svg) : description, path), -1);
        QCOMPARE(compiler.log(), QStringLiteral("ERROR: transformation failed.\n"));
        QVERIFY(!QFile::exists(path));
        QVERIFY2(capture.errText().contains("function " + function + " not found"), capture.errText().constData());
    }

    void unknownExtensionIsSkipped_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("tags");
        QTest::newRow("gif clip in a library") << "<movie><library><clip id=\"pic\" import=\"x.gif\"/></library></movie>"
                                               << "Export:pic=1 End";
        QTest::newRow("gif clip") << "<movie><clip id=\"pic\" import=\"x.gif\"/></movie>" << "End";
        QTest::newRow("bitmap of a drawing") << "<movie><library><bitmap id=\"b\" import=\"x.svg\"/></library></movie>"
                                             << "Export:b=1 End";
    }

    void unknownExtensionIsSkipped()
    {
        QFETCH(QString, description);
        QFETCH(QString, tags);
        MessageCapture capture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("m.swf"));
        Transformed t(SwfCompiler::builtInStylesheet(), description, path);
        QCOMPARE(tagSummary(t.doc, "/swf/Header/tags/*"), tags);
        const QString file = description.contains(QLatin1String("gif")) ? QStringLiteral("x.gif") : QStringLiteral("x.svg");
        QVERIFY2(capture.errText().contains(QStringLiteral("WARNING: Cannot import %1 (unknown extension), skipping.\n")
                                                .arg(file)
                                                .toUtf8()),
                 capture.errText().constData());
        SwfCompiler compiler;
        compiler.setQuiet(true);
        QCOMPARE(compiler.compile(description, path), 0);
        QVERIFY(QFile::exists(path));
    }

    void drawingDefinitions()
    {
        MessageCapture capture;
        QTemporaryDir dir;
        Transformed t(SwfCompiler::builtInStylesheet(),
                      QStringLiteral("<movie><clip id=\"drawing\" import=\"%1\"/></movie>").arg(drawing()),
                      dir.filePath(QStringLiteral("o.swf")));
        QVERIFY2(t.ok(), capture.errText().constData());
        // Innermost definitions first, each wrapped and exported, the drawing's sprite last.
        QCOMPARE(tagSummary(t.doc, "/swf/Header/tags/*"),
                 QStringLiteral("DefineShape3:4 DefineSprite:3 Export:logo=3 DefineSprite:5 DefineSprite:2 Export:group=2 "
                                "DefineEditText:9 DefineSprite:8 Export:title=8 DefineEditText:12 DefineSprite:11 "
                                "Export:flow=11 DefineSprite:6 Export:layer1=6 DefineSprite:1 End"));
    }

    void drawingRecords_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        const QString shape = QStringLiteral("//DefineShape3");
        QTest::newRow("rectangle bounds") << "concat(" + shape + "/bounds/Rectangle/@left,' '," + shape
                                                 + "/bounds/Rectangle/@right,' '," + shape + "/bounds/Rectangle/@top,' '," + shape
                                                 + "/bounds/Rectangle/@bottom)"
                                          << "20 80 40 120";
        QTest::newRow("rectangle styles")
            << "concat(" + shape + "//fillStyles/Solid/color/Color/@red," + shape + "//fillStyles/Solid/color/Color/@green,"
                   + shape + "//fillStyles/Solid/color/Color/@blue,' '," + shape + "//fillStyles/Solid/color/Color/@alpha,' ',"
                   + shape + "//LineStyle/@width,' '," + shape + "//LineStyle/color/Color/@blue,' ',count(" + shape
                   + "/styles/StyleList/*))"
            << "25500 255 40.000000 255 2";
        QTest::newRow("rectangle outline")
            << "concat(" + shape + "//ShapeSetup[1]/@x,','," + shape + "//ShapeSetup[1]/@y,','," + shape
                   + "//ShapeSetup[1]/@fillStyle0,','," + shape + "//ShapeSetup[1]/@lineStyle,' ',"
                   + shape + "//LineTo[1]/@x,','," + shape + "//LineTo[1]/@y,' '," + shape + "//LineTo[2]/@x,','," + shape
                   + "//LineTo[2]/@y,' '," + shape + "//LineTo[3]/@x,','," + shape + "//LineTo[3]/@y,' '," + shape
                   + "//LineTo[4]/@x,','," + shape + "//LineTo[4]/@y,' ',count(" + shape + "//edges/*),' ',count(" + shape
                   + "//edges/*[6]/@*),name(" + shape + "//edges/*[6]))"
            << "80,120,1,1 -60,0 0,-80 60,0 0,80 6 0ShapeSetup";
        const QString sprite = QStringLiteral("//DefineSprite[@objectID=%1]/tags/PlaceObject2[1]");
        const QString placed = QStringLiteral("concat(%1/@objectID,' ',%1/@name,' ',%1/transform/Transform/@transX,' ',"
                                              "%1/transform/Transform/@transY,' ',count(%1/transform/Transform/@scaleX))");
        QTest::newRow("rectangle wrapped untransformed") << placed.arg(sprite.arg(3)) << "4  0 0 0";
        QTest::newRow("group's inner sprite places the rectangle") << placed.arg(sprite.arg(5)) << "3 logo 0 0 0";
        QTest::newRow("group wrapped with its translation")
            << "concat(" + placed.arg(sprite.arg(2)) + ",' '," + sprite.arg(2) + "/transform/Transform/@generated)"
            << "5  200.000000 0.000000 0 true";
        QTest::newRow("use places its target with its own transform")
            << placed.arg(sprite.arg(6)) << "3 copy 100.000000 120.000000 0";
        QTest::newRow("layer holds the texts") << placed.arg(sprite.arg(6).replace("[1]", "[3]")) << "11 flow 0 0 0";
        QTest::newRow("drawing places the group and the labelled layer")
            << "concat(" + sprite.arg(1) + "/@name,'|',//DefineSprite[@objectID=1]/tags/PlaceObject2[2]/@name,'|',"
                   "//DefineSprite[@objectID=1]/tags/PlaceObject2[2]/@objectID,'|',"
                   "count(//DefineSprite[@objectID=1]/tags/*),name(//DefineSprite[@objectID=1]/tags/*[3]))"
            << "group|Layer 1|6|4ShowFrame";
        const QString edit = QStringLiteral(
            "concat(%1/@wordWrap,%1/@multiLine,%1/@password,%1/@readOnly,%1/@autoSize,%1/@hasLayout,%1/@notSelectable,"
            "%1/@hasBorder,%1/@isHTML,%1/@useOutlines,' ',%1/@fontRef,' ',%1/@fontHeight,' ',%1/@leading,' ',%1/@align,"
            "%1/@leftMargin,%1/@rightMargin,%1/@indent,' ',%1/@variableName,' ',%1/size/Rectangle/@left,' ',"
            "%1/size/Rectangle/@right,' ',%1/size/Rectangle/@top,' ',%1/size/Rectangle/@bottom,' ',"
            "%1/color/Color/@red,%1/color/Color/@green,%1/color/Color/@blue,' ',%1/color/Color/@alpha)");
        QTest::newRow("text field") << edit.arg(QStringLiteral("//DefineEditText[@objectID=9]"))
                                    << "0101111000 10 240 40 0000 t 200 300 400 600 000 255";
        QTest::newRow("flowing text field") << edit.arg(QStringLiteral("//DefineEditText[@objectID=12]"))
                                            << "1100010000 10 240 40 0000  20 620 40 840 000 255";
        QTest::newRow("text lines") << "//DefineEditText[@objectID=9]/@initialText" << "One\n\tTwo\n\tThree";
        QTest::newRow("flowing text") << "//DefineEditText[@objectID=12]/@initialText" << "Flowing";
        QTest::newRow("every placement at its own depth")
            << "concat(count(//PlaceObject2),' ',count(//PlaceObject2[@depth = preceding::PlaceObject2/@depth]))" << "10 0";
    }

    void drawingRecords()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        MessageCapture capture;
        QTemporaryDir dir;
        Transformed t(SwfCompiler::builtInStylesheet(),
                      QStringLiteral("<movie><clip id=\"drawing\" import=\"%1\"/></movie>").arg(drawing()),
                      dir.filePath(QStringLiteral("o.swf")));
        QVERIFY2(t.ok(), capture.errText().constData());
        QCOMPARE(t.text(expression), expected);
    }

    void drawingCompilesAndReadsBack()
    {
        MessageCapture capture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("d.swf"));
        const QString movie = QStringLiteral("<movie version=\"8\"><library><clip id=\"drawing\" import=\"%1\"/></library>"
                                             "<import url=\"lib.swf\" symbol=\"btn\"/>"
                                             "<frame><place id=\"drawing\" depth=\"1\"/></frame></movie>")
                                  .arg(drawing());
        Transformed result(SwfCompiler::builtInStylesheet(), movie, path);
        QVERIFY2(result.ok(), capture.errText().constData());
        SwfCompiler compiler;
        QVERIFY2(compiler.compile(movie, path) == 0, qPrintable(compiler.log() + capture.errText()));

        ReadBack file(path);
        QVERIFY(file.xml);
        QCOMPARE(elementNames(file.xml, "//tags/*"), elementNames(result.doc, "//tags/*"));
        const Transformed back(xmlCopyDoc(file.xml, 1));
        QCOMPARE(tagSummary(back.doc, "/swf/Header/tags/*"), tagSummary(result.doc, "/swf/Header/tags/*"));
        const QString colours = QStringLiteral(
            "concat(//DefineShape3//fillStyles/Solid/color/Color/@red,' ',//DefineShape3//fillStyles/Solid/color/Color/@green,"
            "' ',//DefineShape3//fillStyles/Solid/color/Color/@blue,' ',//DefineShape3//fillStyles/Solid/color/Color/@alpha,"
            "' | ',//DefineShape3//LineStyle/@width,' | ',//DefineShape3//LineStyle/color/Color/@red,' ',"
            "//DefineShape3//LineStyle/color/Color/@green,' ',//DefineShape3//LineStyle/color/Color/@blue,' ',"
            "//DefineShape3//LineStyle/color/Color/@alpha)");
        QCOMPARE(back.text(colours), QStringLiteral("255 0 0 255 | 40 | 0 0 255 255"));
        QCOMPARE(back.text(QStringLiteral("concat(//DefineShape3/bounds/Rectangle/@right,' ',"
                                          "//DefineSprite[@objectID=2]//Transform/@transX,' ',"
                                          "//DefineEditText[@objectID=9]/@initialText)")),
                 QStringLiteral("80 200 One\n\tTwo\n\tThree"));
        QCOMPARE(back.text(QStringLiteral("concat(//ImportAssets2/@url,' ',//ImportAssets2/@reserved1,"
                                          "//ImportAssets2/@reserved2,' ',//ImportAssets2//Symbol/@name)")),
                 QStringLiteral("lib.swf 10 btn"));
        // The records read every attribute the templates write: no reader complained.
        QCOMPARE(capture.errText(), QByteArray());
    }

    void drawingElementsWithoutIdsGetIdsOfTheirOwn()
    {
        MessageCapture capture;
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("anonymous.svg"));
        writeFile(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\">"
                       "<rect x=\"1\" y=\"1\" width=\"2\" height=\"2\" style=\"fill:#ff0000\"/>"
                       "<rect x=\"5\" y=\"5\" width=\"3\" height=\"3\" style=\"fill:#00ff00\"/>"
                       "<g><rect x=\"9\" y=\"9\" width=\"4\" height=\"4\" style=\"fill:#0000ff\"/></g>"
                       "<rect id=\"named\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" style=\"fill:#000000\"/></svg>");
        const QString movie = QStringLiteral("<movie version=\"8\"><library><clip id=\"drawing\" import=\"%1\"/></library>"
                                             "<frame><place id=\"drawing\" depth=\"1\"/></frame></movie>")
                                  .arg(svg);
        const QString path = dir.filePath(QStringLiteral("d.swf"));
        Transformed t(SwfCompiler::builtInStylesheet(), movie, path);
        QVERIFY2(t.ok(), capture.errText().constData());
        const QString definitions = QStringLiteral("/swf/Header/tags/*[starts-with(name(), 'Define')]");
        QCOMPARE(t.text("count(" + definitions + "[name() = 'DefineShape3'])"), QStringLiteral("4"));
        // No character defined twice.
        QCOMPARE(t.text("count(" + definitions + "[@objectID = preceding-sibling::*[starts-with(name(), 'Define')]/@objectID])"),
                 QStringLiteral("0"));
        // The drawing places four different characters, each of them defined.
        const QString placed = QStringLiteral("//DefineSprite[@objectID = 1]/tags/PlaceObject2");
        QCOMPARE(t.text("count(" + placed + ")"), QStringLiteral("4"));
        QCOMPARE(t.text("count(" + placed + "[@objectID = preceding-sibling::PlaceObject2/@objectID])"), QStringLiteral("0"));
        QCOMPARE(t.text("count(" + placed + "[not(@objectID = " + definitions + "/@objectID)])"), QStringLiteral("0"));
        // The group places its own rectangle, not another one.
        QCOMPARE(t.text("count(//DefineSprite/tags/PlaceObject2[@objectID = " + placed + "/@objectID][../../@objectID != 1])"),
                 QStringLiteral("0"));

        SwfCompiler compiler;
        QVERIFY2(compiler.compile(movie, path) == 0, qPrintable(compiler.log() + capture.errText()));
        ReadBack file(path);
        QVERIFY(file.xml);
        QCOMPARE(elementNames(file.xml, "/swf/Header/tags/*"), elementNames(t.doc, "/swf/Header/tags/*"));
    }

    void drawingsAreLocalFilesOnly()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        MessageCapture capture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("m.swf"));
        SwfCompiler compiler;
        compiler.setQuiet(true);
        const QString address = QStringLiteral("http://127.0.0.1:%1/d.svg").arg(server.serverPort());
        QCOMPARE(compiler.compile(QStringLiteral("<movie><clip id=\"d\" import=\"%1\"/></movie>").arg(address), path), -1);
        QCOMPARE(compiler.log(), QStringLiteral("ERROR: transformation failed.\n"));
        QVERIFY2(capture.errText().contains("denied"), capture.errText().constData());
        QVERIFY(!QFile::exists(path));
        // Refused before any connection was made.
        QVERIFY(!server.waitForNewConnection(0));
    }

    void drawingsExpandNoEntityAndLoadNoDocumentType()
    {
        MessageCapture capture;
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("secret.txt")), "SECRET");
        writeFile(dir.filePath(QStringLiteral("defaults.dtd")), "<!ATTLIST text name CDATA \"from-dtd\">");
        writeFile(dir.filePath(QStringLiteral("d.svg")),
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE svg SYSTEM \"defaults.dtd\" [<!ENTITY secret SYSTEM \"secret.txt\">]>\n"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\"><text id=\"t\" x=\"1\" y=\"1\">A&secret;B</text></svg>");
        const QString path = dir.filePath(QStringLiteral("m.swf"));
        const QString movie = QStringLiteral("<movie><clip id=\"d\" import=\"%1\"/></movie>").arg(dir.filePath(QStringLiteral("d.svg")));
        Transformed t(SwfCompiler::builtInStylesheet(), movie, path);
        QVERIFY2(t.ok(), capture.errText().constData());
        QCOMPARE(t.text(QStringLiteral("concat(//DefineEditText/@initialText,'|',//DefineEditText/@variableName)")),
                 QStringLiteral("AB|"));
    }

    void setIsDeprecated()
    {
        QTemporaryDir dir;
        for (const bool quiet : {false, true}) {
            MessageCapture capture;
            SwfCompiler compiler;
            compiler.setQuiet(quiet);
            Transformed t(SwfCompiler::builtInStylesheet(), QStringLiteral("<movie><set/></movie>"),
                          dir.filePath(QStringLiteral("o.swf")), compiler);
            QVERIFY(t.ok());
            QCOMPARE(capture.errText().contains("\"set\" is deprecated, please use assignments in place"), !quiet);
        }
    }

    void htmlWrapperWritesBesideTheMovie()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out dir")));
        const QString movie = QStringLiteral("<movie width=\"320\" height=\"240\"><html-wrapper name=\"%1\" swf=\"m.swf\"/>"
                                             "</movie>");
        const QString output = dir.filePath(QStringLiteral("out dir/m.swf"));
        {
            MessageCapture capture;
            Transformed t(SwfCompiler::builtInStylesheet(), movie.arg(QStringLiteral("page.html")), output);
            QVERIFY2(t.ok(), capture.errText().constData());
            QCOMPARE(t.text(QStringLiteral("count(//tags/*)")), QStringLiteral("1"));
        }
        QFile page(dir.filePath(QStringLiteral("out dir/page.html")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
        QVERIFY(html.contains("<embed src=\"m.swf\""));
        QVERIFY(html.contains("width=\"320\" height=\"240\""));
        QVERIFY(html.contains("<param name=\"movie\" value=\"m.swf\">"));

        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.html"));
        for (const QString &name : {QStringLiteral("../x.html"), QStringLiteral("sub/x.html"), elsewhere}) {
            MessageCapture capture;
            Transformed t(SwfCompiler::builtInStylesheet(), movie.arg(name), output);
            QVERIFY2(!t.ok(), qPrintable(name));
            QVERIFY(capture.errText().contains("denied"));
        }
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.html"))));
        QVERIFY(!QFile::exists(elsewhere));
        QVERIFY(!QDir(dir.filePath(QStringLiteral("out dir/sub"))).exists());
    }

    void fontLibraryFile()
    {
        MessageCapture capture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vrenk_fonts.swf"));
        const QString family = QStringLiteral("DejaVu Sans");
        const FontLibraryBuilder builder({FontUsage(family, QString::fromUtf8("Ab\xf0\x9f\x98\x80 "), false, false),
                                          FontUsage(family, QStringLiteral("b"), true, false),
                                          FontUsage(family, QStringLiteral("i"), false, true),
                                          FontUsage(family, QString(), true, true)},
                                         path);
        QVERIFY2(SwfCompiler::instance()->compile(builder.description(), path) == 0,
                 qPrintable(SwfCompiler::instance()->log() + capture.errText()));

        ReadBack file(path);
        QCOMPARE(file.bytes.left(4), QByteArray("CWS\x08", 4));
        QVERIFY(!file.body.isEmpty());
        QCOMPARE(qFromLittleEndian<quint32>(file.bytes.constData() + 4), quint32(file.body.size() + 8));
        QVERIFY(file.xml);
        const Transformed header(xmlCopyDoc(file.xml, 1));
        QCOMPARE(header.text(QStringLiteral("concat(//Header/size/Rectangle/@left,' ',//Header/size/Rectangle/@right,' ',"
                                            "//Header/size/Rectangle/@top,' ',//Header/size/Rectangle/@bottom,' ',"
                                            "//Header/@framerate,' ',//Header/@frames)")),
                 QStringLiteral("0 6400 0 4800 25 1"));
        QCOMPARE(header.list(QStringLiteral("//DefineFont2/@objectID")), QStringLiteral("1 2 3 4"));
        QCOMPARE(header.list(QStringLiteral("//DefineFont2[1]/glyphs/Glyph/@map")), QStringLiteral("32 65 98"));

        const QList<Tag> tags = tagsOf(file.body);
        QStringList codes;
        for (const Tag &tag : tags)
            codes << QString::number(tag.code);
        QCOMPARE(codes.join(QLatin1Char(' ')), QStringLiteral("69 9 48 48 48 48 0"));
        QCOMPARE(tags[0].bytes.toHex(' '), QByteArray("44 11 00 00 00 00"));
        QCOMPARE(tags[1].bytes.toHex(' '), QByteArray("43 02 ff ff ff"));
        const QByteArray flags("\x8c\x8d\x8e\x8f");
        for (int i = 0; i < 4; ++i) {
            const QByteArray &tag = tags[2 + i].bytes;
            QCOMPARE(tag.mid(6, 3).toHex(' '), QByteArray::number(i + 1).rightJustified(2, '0') + " 00 "
                                                  + QByteArray(1, flags[i]).toHex());
        }
        QVERIFY(file.body.endsWith(QByteArray("\x00\x00", 2)));
    }

    void everyTemplateCompilesAndReadsBack()
    {
        MessageCapture capture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("all.swf"));
        const QString movie = QStringLiteral(
            "<movie version=\"8\" width=\"200\" height=\"100\" framerate=\"12\" frames=\"2\">"
            "<background color=\"#336699\"/>"
            "<meta title=\"All\" description=\"Every template\"/>"
            "<library>"
            "<font id=\"sans\" import=\"@b\" name=\"DejaVu%20Sans\" glyphs=\"Hi\"/>"
            "<clip id=\"box\" class=\"a.b.Box\"><frame><place id=\"sans\" depth=\"1\"/></frame></clip>"
            "</library>"
            "<font id=\"plain\" name=\"Plain\"/>"
            "<video id=\"v\" frames=\"2\"/>"
            "<scale-grid id=\"box\" left=\"1\" right=\"9\" top=\"1\" bottom=\"9\"/>"
            "<frame name=\"start\">"
            "<place id=\"box\" depth=\"1\" x=\"5\" y=\"5\"><string name=\"s\" value=\"v\"/>"
            "<number name=\"n\" value=\"2.5\"/><boolean name=\"b\" value=\"1\"/></place>"
            "<textfield id=\"t\" font=\"sans\" width=\"100\" height=\"20\" text=\"Hi\" color=\"#000000\">"
            "<text-settings render=\"advanced\" grid=\"pixel\" thickness=\"1\" sharpness=\"2\"/></textfield>"
            "<place id=\"t\" depth=\"2\"/>"
            "<stop/>"
            "</frame>"
            "<frame><place id=\"box\" depth=\"1\"/><transform id=\"box\" x=\"10\"/>"
            "<call object=\"App\" method=\"run\"/><set name=\"n\" member=\"m\" value=\"1\"/></frame>"
            "<html-wrapper name=\"all.html\" swf=\"all.swf\"/>"
            "</movie>");
        Transformed result(SwfCompiler::builtInStylesheet(), movie, path);
        QVERIFY2(result.ok(), capture.errText().constData());
        SwfCompiler compiler;
        QVERIFY2(compiler.compile(movie, path) == 0, qPrintable(compiler.log() + capture.errText()));

        ReadBack file(path);
        QVERIFY(file.xml);
        // Every tag the stylesheet wrote comes back from the file, in order, nested ones too.
        const QStringList written = elementNames(result.doc, "//tags/*");
        QCOMPARE(elementNames(file.xml, "//tags/*"), written);
        for (const char *name : {"FileAttributes", "SetBackgroundColor", "Metadata", "DefineFont2", "Export",
                                 "DefineSprite", "DoInitAction", "DefineVideoStream", "DefineScalingGrid",
                                 "PlaceObject2", "RemoveObject2", "DefineEditText", "CSMTextSettings", "DoAction",
                                 "FrameLabel", "ShowFrame", "End"})
            QVERIFY2(written.contains(QLatin1String(name)), name);
        QCOMPARE(elementNames(file.xml, "//DoInitAction[1]/actions/*"), elementNames(result.doc, "//DoInitAction[1]/actions/*"));
        QCOMPARE(elementNames(file.xml, "//PlaceObject2[1]//Event[1]/actions/*"),
                 elementNames(result.doc, "//PlaceObject2[1]//Event[1]/actions/*"));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("all.html"))));
        // The records read every attribute the templates write: no reader complained.
        QCOMPARE(QString::fromUtf8(capture.errText()).remove(QStringLiteral("\"set\" is deprecated, please use assignments in place\n")),
                 QString());
    }

    void logTexts_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("log");
        const QString movie = QStringLiteral("<movie><background/></movie>");
        QTest::newRow("success") << movie << "m.swf" << false << 0
                                 << QStringList{"Reading from source", "Writing SWF to %1", "SWF saved to %1 (%2 bytes)."};
        QTest::newRow("quiet success") << movie << "m.swf" << true << 0 << QStringList{};
        QTest::newRow("missing folder, input not read")
            << "<movie" << "no/such/m.swf" << false << -1 << QStringList{"ERROR: could not open file %1 for writing"};
        QTest::newRow("malformed input") << "<movie" << "m.swf" << false << -1
                                         << QStringList{"Reading from source", "ERROR: input document could not be read."};
        QTest::newRow("empty input") << "" << "m.swf" << true << -1
                                     << QStringList{"ERROR: input document could not be read."};
        QTest::newRow("document type")
            << "<!DOCTYPE movie [<!ENTITY e \"x\">]><movie><frame name=\"&e;\"/></movie>" << "m.swf" << false << -1
            << QStringList{"Reading from source", "ERROR: input document could not be read."};
        QTest::newRow("not a movie") << "<film/>" << "m.swf" << false << -1
                                     << QStringList{"Reading from source", "Writing SWF to %1"};
        QTest::newRow("refused secondary document")
            << "<movie><html-wrapper name=\"../x.html\" swf=\"m.swf\"/></movie>" << "m.swf" << false << -1
            << QStringList{"Reading from source", "ERROR: transformation failed."};
    }

    void logTexts()
    {
        QFETCH(QString, description);
        QFETCH(QString, fileName);
        QFETCH(bool, quiet);
        QFETCH(int, result);
        QFETCH(QStringList, log);
        MessageCapture capture;
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        // Whatever was at the path before a failed compile is gone after it.
        if (result != 0 && !fileName.contains(QLatin1Char('/')))
            writeFile(path, "old movie");
        SwfCompiler compiler;
        compiler.setQuiet(quiet);
        QCOMPARE(compiler.compile(description, path), result);
        // The length reported is the one in the file's header: the body before compression.
        QFile written(path);
        const qint64 length = written.open(QIODevice::ReadOnly) ? qFromLittleEndian<quint32>(written.read(8).constData() + 4) : -1;
        QString expected;
        for (const QString &line : log)
            expected += (line.contains(QLatin1String("%2")) ? line.arg(path).arg(length)
                                                             : line.contains(QLatin1String("%1")) ? line.arg(path) : line)
                        + QLatin1Char('\n');
        QCOMPARE(compiler.log(), expected);
        QCOMPARE(QFile::exists(path), result == 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), result == 0 ? 1 : 0);
    }

    void traceAndDumpSwitches_data()
    {
        QTest::addColumn<bool>("trace");
        QTest::addColumn<bool>("dump");
        QTest::newRow("neither") << false << false;
        QTest::newRow("trace") << true << false;
        QTest::newRow("dump") << false << true;
    }

    void traceAndDumpSwitches()
    {
        QFETCH(bool, trace);
        QFETCH(bool, dump);
        MessageCapture capture;
        QTemporaryDir dir;
        SwfCompiler compiler;
        compiler.setTrace(trace);
        compiler.setDump(dump);
        QCOMPARE(compiler.compile(QStringLiteral("<movie version=\"6\"/>"), dir.filePath(QStringLiteral("m.swf"))), 0);
        QCOMPARE(capture.outText().contains("WRITE Header @0"), trace);
        QCOMPARE(capture.errText().contains("version 6, size "), dump);
    }

    void brokenStylesheetIsRefused()
    {
        MessageCapture capture;
        QVERIFY(!SwfCompiler::parseStylesheet("<xsl:stylesheet"));
        QVERIFY(!SwfCompiler::parseStylesheet(probeStylesheet("<xsl:value-of/>")));
    }

    void descriptionIsUtf8WhateverItDeclares()
    {
        QTemporaryDir dir;
        Transformed t(SwfCompiler::builtInStylesheet(),
                      QString::fromUtf8("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><movie><frame name=\"\xc3\xa9&#8364;\"/>"
                                        "</movie>"),
                      dir.filePath(QStringLiteral("o.swf")));
        QCOMPARE(t.text(QStringLiteral("//FrameLabel/@label")), QString::fromUtf8("\xc3\xa9\xe2\x82\xac"));
    }

    void logKeepsAppendedLines()
    {
        SwfCompiler compiler;
        compiler.appendLog(QStringLiteral("one"));
        compiler.appendLog(QStringLiteral("two"));
        QCOMPARE(compiler.log(), QStringLiteral("one\ntwo\n"));
    }

    void instanceIsTheInstalledOneElseTheProgramsOwn()
    {
        SwfCompiler *own = SwfCompiler::instance();
        QVERIFY(own);
        QCOMPARE(SwfCompiler::instance(), own);
        SwfCompiler standIn;
        SwfCompiler::setInstance(&standIn);
        QCOMPARE(SwfCompiler::instance(), &standIn);
        SwfCompiler::appendToLog(QStringLiteral("x"));
        QCOMPARE(standIn.log(), QStringLiteral("x\n"));
        SwfCompiler::setInstance(nullptr);
        QCOMPARE(SwfCompiler::instance(), own);
    }
};

QV_TEST_MAIN(TestSwfCompiler)
#include "tst_SwfCompiler.moc"
