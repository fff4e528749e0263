// Save and load of a record tree of 10,000 nested records, measured next to a
// bare DOM parse of the same text in the same run.
#include "records/XmlMapping.h"
#include "records/XmlMappingStream.h"
#include "records/XmlMappingVector.h"
#include "app/ProgramServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A record with a string, an int, a flag, a colour, a rectangle and children of its own type, so
// one tree exercises both the plain field mappings and nesting. makeTree builds the tree, and main
// times saving it. The file left by the last save is then the input for both the bare parse and
// the load.
class Node : public XmlMapping
{
public:
    QString name;
    int number = 0;
    bool flag = false;
    QColor color;
    QRect rect;
    XmlMappingVector<Node> childs;

    QString tagName() const override { return QStringLiteral("node"); }
    void map(XmlMappingStream &stream) override
    {
        mapString(stream, QStringLiteral("name"), &name);
        mapInt(stream, QStringLiteral("number"), &number);
        mapBool(stream, QStringLiteral("flag"), &flag);
        mapColor(stream, QStringLiteral("color"), &color);
        mapRect(stream, QStringLiteral("rect"), &rect);
        mapObject(stream, QStringLiteral("childs"), childs);
    }
};

// 100 children with 99 leaves each give 100 * (1 + 99) = 10,000 records below the root.
Node makeTree()
{
    Node root;
    root.name = QStringLiteral("root");
    for (int i = 0; i < 100; ++i) {
        Node child;
        // & and < must be escaped in XML, so escaping is part of the measured work.
        child.name = QStringLiteral("child %1 & <more>").arg(i);
        child.number = i;
        for (int j = 0; j < 99; ++j) {
            Node leaf;
            leaf.name = QStringLiteral("leaf %1.%2").arg(i).arg(j);
            leaf.number = j;
            leaf.flag = j % 2;
            leaf.color = QColor(i, j, 7, 128);
            leaf.rect = QRect(i, j, 10, 20);
            child.childs.append(leaf);
        }
        root.childs.append(child);
    }
    return root;
}

// Keeps the fastest run, since other load on the machine can only add time: runs of 12.4, 11.9 and
// 12.1 ms give 11.9.
template<class F>
double bestOf(int runs, F f)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        best = qMin(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    installProgramServices();
    QCoreApplication app(argc, argv);
    Node tree = makeTree();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/tree.xml");

    const double save = bestOf(5, [&] { tree.saveToFile(path); });
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();

    // Parses from memory, so reading the file counts towards the load only.
    const double bare = bestOf(5, [&] {
        QDomDocument doc;
        doc.setContent(bytes);
    });
    const double load = bestOf(5, [&] {
        Node loaded;
        loaded.loadFromFile(path);
    });
    // With a load of 50 ms and a bare parse of 20 ms this is 30 ms, and the ratio of 2.5 gives
    // exit status 0.
    const double mapping = load - bare;
    std::printf("records: 10000, text: %lld bytes\n", static_cast<long long>(bytes.size()));
    std::printf("save to file:           %8.2f ms\n", save);
    std::printf("bare QDomDocument parse: %8.2f ms\n", bare);
    std::printf("load from file:          %8.2f ms (mapping layer %.2f ms)\n", load, mapping);
    std::printf("load / bare parse:       %8.2fx (must stay within 3x)\n", load / bare);
    return load / bare <= 3.0 ? 0 : 1;
}
