// The generated QML reference against the module as the engine sees it.
//
// Which members count as "ours": an instance's meta-object chain runs from
// the document's own level through the levels of the Korel documents it is
// built on (KInputInt on KInputBase, ...) to the first
// level that is not a Korel document: a Qt C++ class (QQuickItem) or a
// document of the Qt Quick Controls style (Basic's Button.qml). That level and
// everything above it is Qt's and documented by Qt. Each Korel level is
// attributed to the type it is the document of, so an inherited member is
// expected on the page of the type that declares it (the reference links
// base types with \inherits). Of a level's members, these count: properties,
// signals and methods (QML functions) whose names do not begin with an
// underscore (internal by convention), without the change signals the engine
// adds for every property.
//
// The test fails when such a member has no entry (or no anchor in the HTML
// page) in the reference, when the reference documents a member or a type
// that the engine does not have, or when a documented method or signal
// names other parameters than the document declares. Every type page must
// also show its picture (docs/images, from the gallery's --type-shots) and
// name the type it is built on, and every property entry its default.
// Where Qt's documentation index files were found, each type's member list
// also holds what it inherits from Qt, linked into Qt's reference. The help
// file korel.qch holds every page and finds each type by its identifier, as
// Qt Creator asks for it. A documented default literal holds for an instance.

#include <QDir>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QFile>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>
#include <private/qqmlmetatype_p.h>

namespace {

struct Member
{
    QString kind; // "property", "signal" or "method"
    QStringList parameters;
};
using Members = QMap<QString, Member>; // by name
using Reference = QMap<QString, Members>; // by type

QString levelType(const QMetaObject *mo)
{
    static const QRegularExpression suffix(QStringLiteral("(_QML(TYPE)?_\\d+)+$"));
    return QString::fromLatin1(mo->className()).remove(suffix);
}

QStringList parameterNames(const QMetaMethod &m)
{
    QStringList names;
    for (const QByteArray &n : m.parameterNames())
        names << QString::fromUtf8(n);
    return names;
}

} // namespace

class TestReference : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyMemberIsDocumented();
    void everyDocumentedMemberExists();
    void everyTypePageShowsThePicture();
    void everyBaseTypeIsNamed();
    void everyPropertyGivesItsDefault();
    void inheritedMembersAreListed_data();
    void inheritedMembersAreListed();
    void helpFileHoldsTheReference();
    void documentedDefaultHolds_data();
    void documentedDefaultHolds();

private:
    void collect(QObject *object, const QStringList &korelTypes, const QString &own);

    QQmlEngine m_engine;
    Reference m_engineMembers;
    Reference m_documented;
    QStringList m_types;
    QMap<QString, QString> m_pages; // type page by type
    QMap<QString, QString> m_engineBases; // the Korel type a type is built on, or empty
    QMap<QString, QString> m_documentedBases;
    QMap<QString, QString> m_qtBases; // the Qt type under a type's Korel levels
    QStringList m_propertyHrefs; // page#anchor of every documented property
    QString pageText(const QString &file);
    QString m_html;
};

void TestReference::initTestCase()
{
    m_html = QStringLiteral(KOREL_DOCS_HTML);
    m_engine.addImportPath(QStringLiteral(KOREL_QML_DIR));

    // Importing the module runs the plugin's registration.
    QQmlComponent probe(&m_engine);
    probe.setData("import QtQml\nimport Korel 1.0\nimport Korel.Properties\nQtObject { property var theme: KTheme }",
                  QUrl("probe.qml"));
    std::unique_ptr<QObject> probeObject(probe.create());
    QVERIFY2(probeObject, qPrintable(probe.errorString()));

    // Korel's 42 types and KTheme, then those of Korel.Properties.
    const QStringList modules{QStringLiteral("Korel"), QStringLiteral("Korel.Properties")};
    for (const QString &module : modules) {
        QStringList types;
        for (const QQmlType &type : QQmlMetaType::qmlTypes())
            if (QString(type.module()) == module && !type.elementName().isEmpty())
                types << type.elementName();
        for (const QQmlType &type : QQmlMetaType::qmlSingletonTypes())
            if (QString(type.module()) == module && !types.contains(type.elementName()))
                types << type.elementName();
        // Documents a qmldir lists (Korel.Properties' KPropertyPanel) are
        // types of the module without a registration of their own.
        QFile qmldir(QStringLiteral(KOREL_QML_DIR "/") + QString(module).replace('.', '/') + QStringLiteral("/qmldir"));
        QVERIFY2(qmldir.open(QIODevice::ReadOnly), qPrintable(qmldir.fileName()));
        static const QRegularExpression document(QStringLiteral("^(K\\w+) [\\d.]+ \\w+\\.qml$"), QRegularExpression::MultilineOption);
        for (auto m = document.globalMatch(QString::fromUtf8(qmldir.readAll())); m.hasNext();)
            types << m.next().captured(1);
        types.removeDuplicates();
        if (module == QLatin1String("Korel"))
            QCOMPARE(types.size(), 43);
        m_types << types;
    }
    m_types.sort();

    // Cells without their view warn about missing context values; not our concern here.
    QLoggingCategory::setFilterRules(QStringLiteral("js.warning=false\nqt.qml.*=false"));
    const auto oldHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    for (const QString &name : std::as_const(m_types)) {
        m_engineMembers[name]; // every type has a page, members or not
        if (name == QLatin1String("KTheme")) {
            collect(probeObject->property("theme").value<QObject *>(), m_types, name);
            continue;
        }
        QQmlComponent component(&m_engine);
        component.setData("import Korel 1.0\nimport Korel.Properties\n" + name.toUtf8() + " {}\n", QUrl(name + ".qml"));
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            qInstallMessageHandler(oldHandler);
            QFAIL(qPrintable(name + ": " + component.errorString()));
        }
        collect(object.get(), m_types, name);
    }
    qInstallMessageHandler(oldHandler);

    QFile index(m_html + QStringLiteral("/korel.index"));
    QVERIFY2(index.open(QIODevice::ReadOnly), qPrintable(index.fileName() + ": build the docs target first"));
    QXmlStreamReader xml(&index);
    QString type;
    QString function;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto a = xml.attributes();
        if (xml.isStartElement()) {
            const QString href = a.value("href").toString();
            if (xml.name() == QLatin1String("qmlclass")) {
                type = a.value("name").toString();
                m_documented[type];
                m_pages[type] = href;
                m_documentedBases[type] = a.value("qml-base-type").toString().remove(QStringLiteral("Korel::"));
            } else if (xml.name() == QLatin1String("qmlproperty") && !type.isEmpty()) {
                m_documented[type][a.value("name").toString()] = {QStringLiteral("property"), {}, };
                m_propertyHrefs << href;
            } else if (xml.name() == QLatin1String("function") && !type.isEmpty()) {
                function = a.value("name").toString();
                const QString kind = a.value("meta") == QLatin1String("qmlsignal") ? "signal" : "method";
                m_documented[type][function] = {kind, {}};
            } else if (xml.name() == QLatin1String("parameter") && !function.isEmpty()) {
                m_documented[type][function].parameters << a.value("name").toString();
            }
            // Every documented member must have its anchor in the generated page.
            if (!href.isEmpty() && !type.isEmpty()) {
                const QString file = href.section('#', 0, 0);
                const QString anchor = href.section('#', 1);
                QFile page(m_html + '/' + file);
                QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
                if (!anchor.isEmpty())
                    QVERIFY2(page.readAll().contains("id=\"" + anchor.toUtf8() + "\""), qPrintable(href));
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("qmlclass"))
                type.clear();
            else if (xml.name() == QLatin1String("function"))
                function.clear();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

// A type of Qt's under a name of ours (KUndoStack, Qt's QUndoStack) has no
// level of its own: own names the type, not its meta-object.
void TestReference::collect(QObject *object, const QStringList &korelTypes, const QString &own)
{
    for (const QMetaObject *mo = object->metaObject(); mo; mo = mo->superClass()) {
        // A C++ level of the internal module (the faces, on Rectangle) is
        // how a type is made, not a base of its own.
        if (QQmlMetaType::qmlType(mo).module() == QLatin1String("Korel.impl"))
            continue;
        const QString type = levelType(mo);
        if (!korelTypes.contains(type)) {
            // QQuickRectangle is Rectangle, QObject is QtObject; a style's
            // document (Button_QMLTYPE_3) is named after its type already.
            QString qt = type;
            if (qt.startsWith(QLatin1String("QQuick")))
                qt.remove(0, 6);
            else if (qt == QLatin1String("QObject"))
                qt = QStringLiteral("QtObject");
            if (!m_qtBases.contains(own))
                m_qtBases[own] = qt;
            break;
        }
        if (type != own && m_engineBases.value(own).isEmpty())
            m_engineBases[own] = type;
        Members &members = m_engineMembers[type];
        QSet<QString> notifiers;
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            if (p.hasNotifySignal())
                notifiers << QString::fromLatin1(p.notifySignal().name());
            const QString name = QString::fromLatin1(p.name());
            if (!name.startsWith('_'))
                members[name] = {QStringLiteral("property"), {}};
        }
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            const QString name = QString::fromLatin1(m.name());
            if (name.startsWith('_') || notifiers.contains(name))
                continue;
            const bool signal = m.methodType() == QMetaMethod::Signal;
            members[name] = {signal ? QStringLiteral("signal") : QStringLiteral("method"), parameterNames(m)};
        }
    }
}

void TestReference::everyMemberIsDocumented()
{
    QStringList missing;
    for (auto t = m_engineMembers.cbegin(); t != m_engineMembers.cend(); ++t) {
        if (!m_documented.contains(t.key())) {
            missing << t.key() + " (no type page)";
            continue;
        }
        const Members &doc = m_documented.value(t.key());
        for (auto m = t->cbegin(); m != t->cend(); ++m) {
            const QString what = t.key() + '.' + m.key() + " (" + m->kind + ')';
            if (!doc.contains(m.key()))
                missing << what;
            else if (doc.value(m.key()).kind != m->kind)
                missing << what + " documented as " + doc.value(m.key()).kind;
            else if (doc.value(m.key()).parameters != m->parameters)
                missing << what + QString(" parameters (%1) documented as (%2)")
                                      .arg(m->parameters.join(", "), doc.value(m.key()).parameters.join(", "));
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable("not in the reference: " + missing.join("; ")));
}

void TestReference::everyDocumentedMemberExists()
{
    QStringList stale;
    for (auto t = m_documented.cbegin(); t != m_documented.cend(); ++t) {
        if (!m_engineMembers.contains(t.key())) {
            stale << t.key() + " (no such type)";
            continue;
        }
        const Members &real = m_engineMembers.value(t.key());
        for (auto m = t->cbegin(); m != t->cend(); ++m)
            if (!real.contains(m.key()))
                stale << t.key() + '.' + m.key();
    }
    QVERIFY2(stale.isEmpty(), qPrintable("documented but not in the module: " + stale.join("; ")));
}

void TestReference::everyTypePageShowsThePicture()
{
    static const QRegularExpression image(QStringLiteral("<img src=\"(images/[^\"]+)\""));
    QStringList without;
    for (auto page = m_pages.cbegin(); page != m_pages.cend(); ++page) {
        QFile file(m_html + '/' + page.value());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QRegularExpressionMatch m = image.match(QString::fromUtf8(file.readAll()));
        if (!m.hasMatch() || !QFile::exists(m_html + '/' + m.captured(1)))
            without << page.key();
    }
    QVERIFY2(without.isEmpty(), qPrintable("type pages without their picture: " + without.join(", ")));
}

// A type built on another Korel type names it with \inherits; one built on a
// Qt type links that type as "Base type:" in its text.
void TestReference::everyBaseTypeIsNamed()
{
    // With Qt's index files QDoc knows Qt's types: the base is "QtQuick.Controls::Button"
    // and the page links it under "Inherits:". Without them the page names it in the text.
    static const QRegularExpression qtBase(QStringLiteral("Base type: <a href=\"[^\"]*\">(\\w+)</a>"));
    static const QRegularExpression qtInherits(
        QStringLiteral("Inherits:</td><td[^>]*>\\s*<p><a href=\"https://doc\\.qt\\.io/[^\"]*\"[^>]*>(\\w+)</a>"));
    QStringList wrong;
    for (const QString &type : std::as_const(m_types)) {
        const QString documented = m_documentedBases.value(type);
        const bool documentedOnQt = documented.contains(QLatin1String("::"));
        if (!documentedOnQt && documented != m_engineBases.value(type))
            wrong << QString("%1 documented on \"%2\", built on \"%3\"")
                         .arg(type, documented, m_engineBases.value(type));
        if (!m_engineBases.value(type).isEmpty())
            continue;
        QFile page(m_html + '/' + m_pages.value(type));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        const QString html = QString::fromUtf8(page.readAll());
        const QString named = (documentedOnQt ? qtInherits : qtBase).match(html).captured(1);
        if (named != m_qtBases.value(type) || (documentedOnQt && documented.section("::", 1) != named))
            wrong << QString("%1 names the Qt base \"%2\", built on \"%3\"").arg(type, named, m_qtBases.value(type));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

// Each property's entry says its meaning and then "Default: ...".
void TestReference::everyPropertyGivesItsDefault()
{
    QMap<QString, QString> pages;
    QStringList without;
    for (const QString &href : std::as_const(m_propertyHrefs)) {
        const QString file = href.section('#', 0, 0);
        if (!pages.contains(file)) {
            QFile page(m_html + '/' + file);
            QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
            pages[file] = QString::fromUtf8(page.readAll());
        }
        const QString &html = pages[file];
        const qsizetype from = html.indexOf("id=\"" + href.section('#', 1) + '"');
        const qsizetype to = html.indexOf(QLatin1String("<!-- @@@"), from);
        if (from < 0 || to < 0 || !html.mid(from, to - from).contains(QLatin1String("<p>Default: ")))
            without << href;
    }
    QVERIFY2(without.isEmpty(), qPrintable("properties without their default: " + without.join(", ")));
}

QString TestReference::pageText(const QString &file)
{
    QFile page(m_html + '/' + file);
    if (!page.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(page.readAll());
}

void TestReference::inheritedMembersAreListed_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("link"); // into Qt's reference
    QTest::newRow("KButton text, from two Korel levels down") << "KButton" << "qml-qtquick-controls-abstractbutton.html#text-prop";
    QTest::newRow("KButton clicked") << "KButton" << "qml-qtquick-controls-abstractbutton.html#clicked-signal";
    QTest::newRow("KTextBox placeholderText") << "KTextBox" << "qml-qtquick-controls-textfield.html#placeholderText-prop";
    QTest::newRow("KListView width") << "KListView" << "qml-qtquick-item.html#width-prop";
    QTest::newRow("KPopup open()") << "KPopup" << "qml-qtquick-controls-popup.html#open-method";
    QTest::newRow("KTheme objectName") << "KTheme" << "qml-qtqml-qtobject.html#objectName-prop";
}

void TestReference::inheritedMembersAreListed()
{
#ifndef KOREL_DOCS_QT_INDEXES
    QSKIP("Qt's documentation index files are not installed (Debian: qt6-declarative-doc-html)");
#endif
    QFETCH(QString, type);
    QFETCH(QString, link);
    const QString members = QString(m_pages.value(type)).replace(".html", "-members.html");
    const QString html = pageText(members);
    QVERIFY2(!html.isEmpty(), qPrintable(members));
    QVERIFY2(html.contains("href=\"https://doc.qt.io/qt/" + link + '"'), qPrintable(members + " lacks " + link));
}

void TestReference::helpFileHoldsTheReference()
{
#ifndef KOREL_DOCS_QCH
    QSKIP("qhelpgenerator is not installed, so no help file was made");
#else
    QTemporaryDir dir;
    QHelpEngineCore help(dir.filePath("korel.qhc"));
    help.setReadOnly(false);
    QVERIFY2(help.setupData(), qPrintable(help.error()));
    const QString qch = QStringLiteral(KOREL_DOCS_QCH);
    const QString ns = QHelpEngineCore::namespaceName(qch);
    QVERIFY2(ns.startsWith("org.korel.korel."), qPrintable(qch + ": namespace " + ns));
    QVERIFY2(help.registerDocumentation(qch), qPrintable(help.error()));

    // Every page of the reference is in it.
    const QStringList pages = QDir(m_html).entryList({"*.html"});
    QStringList missing;
    for (const QString &page : pages)
        if (help.fileData(QUrl("qthelp://" + ns + "/korel/" + page)).isEmpty())
            missing << page;
    QVERIFY2(missing.isEmpty(), qPrintable("not in the help file: " + missing.join(", ")));

    // Each type and member is found by the identifiers the help viewers ask for.
    for (const QString &type : std::as_const(m_types)) {
        const auto docs = help.documentsForIdentifier("QML." + type);
        QVERIFY2(!docs.isEmpty(), qPrintable(type));
        QVERIFY2(help.fileData(docs.constFirst().url).contains(QString(type + " QML Type").toUtf8()),
                 qPrintable(docs.constFirst().url.toString()));
    }
    QVERIFY(!help.documentsForIdentifier("KButton::kbuttonType").isEmpty());
#endif
}

// The literal after "Default:" in a property's entry against an instance made
// the way the row says. A list's current row follows the toolkit list's rule,
// so the default holds for a list with rows.
void TestReference::documentedDefaultHolds_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QByteArray>("qml");
    QTest::newRow("KListView.kcurrentRow, with rows") << "KListView" << "kcurrentRow"
        << QByteArray("import QtQuick\nimport Korel 1.0\nKListView { width: 200; height: 100; model: [{}, {}]; "
                      "delegate: Item { width: 200; height: 20 } }");
    QTest::newRow("KTableView.kcurrentRow") << "KTableView" << "kcurrentRow"
        << QByteArray("import Korel 1.0\nKTableView {}");
    QTest::newRow("KButton.kbuttonType") << "KButton" << "kbuttonType" << QByteArray("import Korel 1.0\nKButton {}");
    QTest::newRow("KInputFloat.kformat") << "KInputFloat" << "kformat" << QByteArray("import Korel 1.0\nKInputFloat {}");
}

void TestReference::documentedDefaultHolds()
{
    QFETCH(QString, type);
    QFETCH(QString, property);
    QFETCH(QByteArray, qml);

    const QString html = pageText(m_pages.value(type));
    const qsizetype from = html.indexOf("id=\"" + property + "-prop\"");
    const qsizetype to = html.indexOf(QLatin1String("<!-- @@@"), from);
    QVERIFY2(from >= 0 && to > from, qPrintable(type + "::" + property));
    static const QRegularExpression literal(QStringLiteral("<p>Default: <code[^>]*>([^<]*)</code>"));
    const QString documented = literal.match(html.mid(from, to - from)).captured(1);
    QVERIFY2(!documented.isEmpty(), qPrintable(type + "::" + property + ": no literal default"));

    QQmlComponent component(&m_engine);
    component.setData(qml, QUrl("default.qml"));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property(property.toUtf8()).toString(), documented);
}

// Without QDoc there is no reference to check: tell ctest the test was skipped.
int main(int argc, char *argv[])
{
    if (QByteArray(KOREL_DOCS_HTML).isEmpty()) {
        qInfo("SKIP: QDoc is not installed, so there is no reference to check");
        return 77;
    }
    QGuiApplication app(argc, argv);
    TestReference test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reference.moc"
