/*
 * Checks KUtil's colour mixing at three levels: the methods its meta-object offers, single results
 * against fixed colours, and the theme file's stored ramps against the same methods. The weight is
 * the share of the first colour in mix(), of white in mix_white() and of the dark end colour in
 * mix_dark(). Each test makes its own KUtil, so they share no state and can run in any order.
 */
#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QtTest>

#include "kutil.h"

class TestKUtil : public QObject
{
    Q_OBJECT
private slots:
    void metaObject();
    void weights_data();
    void weights();
    void resultIsOpaque();
    void themeRampsFollowTheRule();
};

void TestKUtil::metaObject()
{
    // Subtracting the offsets leaves out what QObject contributes, so the counts cover KUtil's own
    // members. A new invokable method or a changed order fails here.
    const QMetaObject &mo = KUtil::staticMetaObject;
    QCOMPARE(mo.className(), "KUtil");
    QCOMPARE(mo.propertyCount() - mo.propertyOffset(), 0);
    QCOMPARE(mo.methodCount() - mo.methodOffset(), 3);
    const char *expected[] = {"mix(QColor,QColor,float)", "mix_dark(QColor,float)",
                              "mix_white(QColor,float)"};
    for (int i = 0; i < 3; ++i) {
        const QMetaMethod m = mo.method(mo.methodOffset() + i);
        QCOMPARE(m.methodSignature(), QByteArray(expected[i]));
        // Method, as opposed to Slot or Signal, is what Q_INVOKABLE yields.
        QCOMPARE(m.methodType(), QMetaMethod::Method);
    }
    QCOMPARE(mo.method(mo.methodOffset()).parameterNames(),
             (QList<QByteArray>{"c0", "c1", "alpha"}));

    // Invokable by name, as the meta-object promises.
    KUtil util;
    QColor out;
    // The argument types are matched against the signature, so the weight has to be a float: a
    // plain 0.5 is a double and would not fit.
    QVERIFY(QMetaObject::invokeMethod(&util, "mix_white", Q_RETURN_ARG(QColor, out),
                                      Q_ARG(QColor, QColor("#409EFF")), Q_ARG(float, 0.5f)));
    // Halfway from 64, 158, 255 to white is 159.5, 206.5, 255, which rounds up to 160, 207, 255.
    QCOMPARE(out.name(), QStringLiteral("#a0cfff"));
}

void TestKUtil::weights_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QColor>("input");
    QTest::addColumn<float>("alpha");
    QTest::addColumn<QString>("expected");

    QTest::newRow("white half") << "white" << QColor("#409EFF") << 0.5f << "#a0cfff";
    // The dark end is #141414, 20 per channel: 144, 147, 153 become 82, 83.5, 86.5 and round to
    // 82, 84, 87.
    QTest::newRow("dark half info") << "dark" << QColor("#909399") << 0.5f << "#525457";
    // One tenth of the input plus nine tenths of 20: 24.4, 33.8 and 43.5 give 24, 34 and 44.
    QTest::newRow("dark 0.9") << "dark" << QColor("#409EFF") << 0.9f << "#18222c";
    QTest::newRow("dark 1") << "dark" << QColor("#F56C6C") << 1.0f << "#141414";
    QTest::newRow("white 1") << "white" << QColor("#67C23A") << 1.0f << "#ffffff";
    QTest::newRow("white 0") << "white" << QColor("#67C23A") << 0.0f << "#67c23a";
}

void TestKUtil::weights()
{
    QFETCH(QString, op);
    QFETCH(QColor, input);
    QFETCH(float, alpha);
    QFETCH(QString, expected);
    KUtil util;
    const QColor out = op == QLatin1String("white") ? util.mix_white(input, alpha)
                                                    : util.mix_dark(input, alpha);
    // name() leaves the alpha channel out, so that is compared separately below.
    QCOMPARE(out.name(), expected);
    QCOMPARE(out.alpha(), 255);
}

void TestKUtil::resultIsOpaque()
{
    KUtil util;
    // Both inputs are translucent, with different alphas, and weights 1 and 0 pick one of them
    // whole. QColor's comparison includes alpha, so an alpha carried over from either input would
    // fail.
    const QColor c0(255, 0, 0, 0);
    const QColor c1(0, 0, 255, 128);
    QCOMPARE(util.mix(c0, c1, 1.0f), QColor(255, 0, 0));
    QCOMPARE(util.mix(c0, c1, 0.0f), QColor(0, 0, 255));
    QCOMPARE(util.mix_white(QColor(0, 0, 0, 127), 0.5f).alpha(), 255);
}

// The theme stores its ramps as literals; this keeps them and the rule together.
void TestKUtil::themeRampsFollowTheRule()
{
    QFile file(QStringLiteral(KOREL_THEME_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    const QString text = QString::fromUtf8(file.readAll());

    const QStringList bases{"primary", "success", "warning", "danger", "info"};
    KUtil util;
    int checked = 0;
    for (const QString &base : bases) {
        // Either letter case will do here, since the value is parsed into a QColor. The colon
        // required after the name keeps color_primary from matching color_primary_light_1.
        const QRegularExpression baseRe(
            QStringLiteral("property color color_%1\\s*:\\s*\"(#[0-9A-Fa-f]{6})\"").arg(base));
        const auto baseMatch = baseRe.match(text);
        QVERIFY2(baseMatch.hasMatch(), qPrintable(base));
        const QColor baseColor(baseMatch.captured(1));

        for (const QString ramp : {QStringLiteral("light"), QStringLiteral("dark")}) {
            for (int n = 1; n <= 9; ++n) {
                const QString name = QStringLiteral("color_%1_%2_%3").arg(base, ramp).arg(n);
                const QRegularExpression re(
                    QStringLiteral("property color %1\\s*:\\s*\"(#[0-9a-f]{6})\"").arg(name));
                const auto m = re.match(text);
                QVERIFY2(m.hasMatch(), qPrintable(name + " is not a lower-case literal"));
                // Step n has a weight of n tenths: for a base of #409EFF, light 5 must be #a0cfff
                // and dark 9 #18222c. The comparison is between strings and name() writes lower
                // case, which is why the pattern above insists on it.
                const QColor expected = ramp == QLatin1String("light")
                                            ? util.mix_white(baseColor, n / 10.0f)
                                            : util.mix_dark(baseColor, n / 10.0f);
                QVERIFY2(m.captured(1) == expected.name(),
                         qPrintable(QStringLiteral("%1 is %2, the rule gives %3")
                                        .arg(name, m.captured(1), expected.name())));
                ++checked;
            }
        }
    }
    // Five bases, two ramps and nine steps; a shortened list or loop would show here.
    QCOMPARE(checked, 90);
}

// No application object is created; reading a file and computing colours do not need one.
QTEST_APPLESS_MAIN(TestKUtil)
#include "tst_kutil.moc"
