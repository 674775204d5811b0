#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// qmlls driven as an editor drives it: the language server protocol over its
// standard input and output, on a fixture that imports Korel from the build.
class TestQmlls : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void completes_data();
    void completes();

private:
    void send(const QJsonObject &message);
    QJsonObject reply(int id);

    QProcess m_server;
    QByteArray m_buffer;
    QTemporaryDir m_dir;
};

static const char kFixture[] =
    "import QtQuick\n"
    "import Korel 1.0\n"
    "\n"
    "Item {\n"
    "    KButton {\n"
    "        \n"
    "    }\n"
    "    \n"
    "}\n";

void TestQmlls::send(const QJsonObject &message)
{
    QJsonObject full = message;
    full["jsonrpc"] = "2.0";
    const QByteArray body = QJsonDocument(full).toJson(QJsonDocument::Compact);
    m_server.write("Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

// The answer to request `id`; the server's own notifications are skipped.
QJsonObject TestQmlls::reply(int id)
{
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        const int end = m_buffer.indexOf("\r\n\r\n");
        if (end >= 0) {
            int length = -1;
            for (const QByteArray &line : m_buffer.left(end).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toInt();
            }
            if (length >= 0 && m_buffer.size() >= end + 4 + length) {
                const QJsonObject message =
                    QJsonDocument::fromJson(m_buffer.mid(end + 4, length)).object();
                m_buffer.remove(0, end + 4 + length);
                if (message.value("id").toInt(-1) == id)
                    return message;
                continue;
            }
        }
        if (!m_server.waitForReadyRead(int(deadline.remainingTime())))
            break;
        m_buffer += m_server.readAllStandardOutput();
    }
    return {};
}

void TestQmlls::init()
{
    QVERIFY(m_dir.isValid());
    QFile file(m_dir.filePath("app.qml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kFixture);
}

void TestQmlls::cleanup()
{
    // Nothing of the server's state matters after the answers: no shutdown
    // handshake, which some versions take seconds over.
    m_server.kill();
    m_server.waitForFinished(5000);
    m_buffer.clear();
}

void TestQmlls::completes_data()
{
    QTest::addColumn<QStringList>("importOption");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("expected");

    const QString dir = QStringLiteral(KOREL_QML_DIR);
    // qmlls of Qt 6.4 knows only -b, which names a directory to look up modules in.
    QList<QPair<const char *, QStringList>> options = {{"-b", {"-b", dir}}};
    if (QLibraryInfo::version() >= QVersionNumber(6, 8))
        options.append({"-I", {"-I", dir}});
    for (const auto &option : options) {
        QTest::addRow("properties of a KButton, %s", option.first)
            << option.second << 5 << 8 << QStringList{"kbuttonType", "ktip"};
        QTest::addRow("types in an Item, %s", option.first)
            << option.second << 7 << 4 << QStringList{"KButton", "KInputFloat", "KListView"};
    }
}

void TestQmlls::completes()
{
    QFETCH(QStringList, importOption);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QStringList, expected);

    m_server.setProgram(QStringLiteral(KOREL_QMLLS));
    // No .qmlls.ini of the surroundings may change what it is told here, and
    // the 6.8 server is not to run CMake on any build directory it guesses.
    QStringList arguments = importOption + QStringList{"--ignore-settings"};
    if (QLibraryInfo::version() >= QVersionNumber(6, 8))
        arguments << "--no-cmake-calls";
    m_server.setArguments(arguments);
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start();
    QVERIFY2(m_server.waitForStarted(), qPrintable(m_server.errorString()));

    const QString root = QUrl::fromLocalFile(m_dir.path()).toString();
    const QString uri = QUrl::fromLocalFile(m_dir.filePath("app.qml")).toString();
    send({{"id", 1}, {"method", "initialize"},
          {"params", QJsonObject{{"processId", int(QCoreApplication::applicationPid())},
                                 {"rootUri", root}, {"capabilities", QJsonObject{}}}}});
    QVERIFY(reply(1).contains("result"));
    send({{"method", "initialized"}, {"params", QJsonObject{}}});
    send({{"method", "textDocument/didOpen"},
          {"params", QJsonObject{{"textDocument", QJsonObject{{"uri", uri}, {"languageId", "qml"},
                                                              {"version", 1},
                                                              {"text", QString::fromUtf8(kFixture)}}}}}});

    // The server reads the document in the background: ask until it answers
    // with what it found, or give up.
    QStringList labels;
    for (int id = 10; id < 40; ++id) {
        send({{"id", id}, {"method", "textDocument/completion"},
              {"params", QJsonObject{{"textDocument", QJsonObject{{"uri", uri}}},
                                     {"position", QJsonObject{{"line", line}, {"character", column}}}}}});
        const QJsonValue result = reply(id).value("result");
        const QJsonArray items = result.isObject() ? result.toObject().value("items").toArray()
                                                   : result.toArray();
        labels.clear();
        for (const QJsonValue &item : items)
            labels << item.toObject().value("label").toString();
        if (std::all_of(expected.cbegin(), expected.cend(),
                        [&](const QString &label) { return labels.contains(label); }))
            break;
        QTest::qWait(200);
    }
    qDebug().noquote() << "Korel items:" << labels.filter(QRegularExpression("^[kK]")).join(' ');
    for (const QString &label : std::as_const(expected))
        QVERIFY2(labels.contains(label), qPrintable(label + " not among " + labels.join(' ')));
}

QTEST_GUILESS_MAIN(TestQmlls)
#include "tst_qmlls.moc"
