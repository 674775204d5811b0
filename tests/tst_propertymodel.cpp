// KPropertyModel from C++: the rows it reads from a C++ object's
// meta-object, writes through the meta-properties, refusals, notify signals,
// several targets, targets destroyed while shown, and the descriptions from
// Q_CLASSINFO and from a description object. Every model runs under
// QAbstractItemModelTester, so each signal it sends is checked as it goes.

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSignalSpy>
#include <QSizeF>
#include <QUrl>
#include <QVector3D>

#include <memory>
#include <QtTest>

#include "kpropertymodel.h"

using Model = KPropertyModel;

class Material : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double roughness MEMBER m_roughness NOTIFY roughnessChanged)
public:
    using QObject::QObject;
    double m_roughness = 0.5;
signals:
    void roughnessChanged();
};

// One property of every kind, each with a notify signal of its own.
class Lamp : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("kproperty:intensity", "{\"label\": \"Brightness\", \"group\": \"Light\", \"min\": 0, \"max\": 2000}")
    Q_CLASSINFO("kproperty:secret", "{\"hidden\": true}")
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(double intensity MEMBER m_intensity NOTIFY intensityChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(bool castShadows MEMBER m_castShadows NOTIFY castShadowsChanged)
    Q_PROPERTY(Shape shape MEMBER m_shape NOTIFY shapeChanged)
    Q_PROPERTY(Sides sides READ sides WRITE setSides NOTIFY sidesChanged)
    Q_PROPERTY(QColor colour MEMBER m_colour NOTIFY colourChanged)
    Q_PROPERTY(QUrl source MEMBER m_source NOTIFY sourceChanged)
    Q_PROPERTY(QPointF position MEMBER m_position NOTIFY positionChanged)
    Q_PROPERTY(QSizeF extent MEMBER m_extent NOTIFY extentChanged)
    Q_PROPERTY(QRectF bounds MEMBER m_bounds NOTIFY boundsChanged)
    Q_PROPERTY(QVector3D direction MEMBER m_direction NOTIFY directionChanged)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY fontChanged)
    Q_PROPERTY(Material *material READ material NOTIFY materialChanged)
    Q_PROPERTY(int serial READ serial CONSTANT)
    Q_PROPERTY(int secret MEMBER m_secret NOTIFY secretChanged)
public:
    enum Shape { Point, Spot, Area };
    Q_ENUM(Shape)
    enum Side { NoSide = 0, Left = 1, Right = 2, Top = 4 };
    Q_DECLARE_FLAGS(Sides, Side)
    Q_FLAG(Sides)

    explicit Lamp(QObject *parent = nullptr) : QObject(parent), m_material(new Material(this))
    {
        m_font.setFamily(QStringLiteral("Sans"));
        m_font.setPointSizeF(12);
    }

    int count() const { return m_count; }
    // Refuses a negative count: the property keeps what it holds.
    void setCount(int count)
    {
        if (count < 0 || count == m_count)
            return;
        m_count = count;
        emit countChanged();
    }
    Sides sides() const { return m_sides; }
    void setSides(Sides sides)
    {
        if (sides != m_sides) {
            m_sides = sides;
            emit sidesChanged();
        }
    }
    Material *material() const { return m_material; }
    int serial() const { return 42; }

    int m_count = 3;
    double m_intensity = 800;
    QString m_title = QStringLiteral("Key");
    bool m_castShadows = true;
    Shape m_shape = Spot;
    Sides m_sides = Sides(Left) | Top;
    QColor m_colour = QColor(255, 0, 0);
    QUrl m_source = QUrl(QStringLiteral("file:///lamp.png"));
    QPointF m_position = QPointF(1, 2);
    QSizeF m_extent = QSizeF(3, 4);
    QRectF m_bounds = QRectF(5, 6, 7, 8);
    QVector3D m_direction = QVector3D(0, 0, -1);
    QFont m_font;
    QPointer<Material> m_material;
    int m_secret = 7;

signals:
    void countChanged();
    void intensityChanged();
    void titleChanged();
    void castShadowsChanged();
    void shapeChanged();
    void sidesChanged();
    void colourChanged();
    void sourceChanged();
    void positionChanged();
    void extentChanged();
    void boundsChanged();
    void directionChanged();
    void fontChanged();
    void materialChanged();
    void secretChanged();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Lamp::Sides)

// A second class sharing some of Lamp's properties.
class Label : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(int count MEMBER m_count NOTIFY countChanged)
    Q_PROPERTY(double opacity MEMBER m_opacity NOTIFY opacityChanged)
public:
    QString m_title = QStringLiteral("Key");
    int m_count = 3;
    double m_opacity = 1;
signals:
    void titleChanged();
    void countChanged();
    void opacityChanged();
};

namespace {

// The row of "name", or of "group.part" for a part of a group row.
int rowOf(const Model &model, const QString &path)
{
    const QStringList names = path.split(QLatin1Char('.'));
    int row = 0;
    for (; row < model.rowCount(); ++row) {
        const QModelIndex i = model.index(row);
        if (i.data(Model::DepthRole).toInt() == 0 && i.data(Model::NameRole).toString() == names.first())
            break;
    }
    if (row == model.rowCount() || names.size() == 1)
        return row < model.rowCount() ? row : -1;
    for (int r = row + 1; r < model.rowCount() && model.index(r).data(Model::DepthRole).toInt() > 0; ++r) {
        if (model.index(r).data(Model::NameRole).toString() == names.at(1))
            return r;
    }
    return -1;
}

QStringList names(const Model &model)
{
    QStringList list;
    for (int r = 0; r < model.rowCount(); ++r)
        list << model.index(r).data(Model::NameRole).toString();
    return list;
}

// The rows the dataChanged signals a spy caught name, in order.
QList<int> changedRows(const QSignalSpy &spy)
{
    QList<int> rows;
    for (const QList<QVariant> &args : spy) {
        for (int r = args.at(0).toModelIndex().row(); r <= args.at(1).toModelIndex().row(); ++r)
            rows << r;
    }
    return rows;
}

QVariantList targetsOf(std::initializer_list<QObject *> objects)
{
    QVariantList list;
    for (QObject *o : objects)
        list << QVariant::fromValue(o);
    return list;
}

} // namespace

class TestPropertyModel : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void enumeration();
    void refused_data();
    void refused();
    void notifyReachesItsRowsOnly_data();
    void notifyReachesItsRowsOnly();
    void severalTargets();
    void targetDestroyedWhileShown_data();
    void targetDestroyedWhileShown();
    void classInfo();
    void descriptionObject();
};

void TestPropertyModel::kinds_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<QVariant>("edit");
    // The property the edit writes, and what it holds then.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("written");

    QFont bold;
    bold.setFamily(QStringLiteral("Sans"));
    bold.setPointSizeF(12);
    bold.setBold(true);
    QTest::newRow("int") << "count" << int(Model::Integer) << "int" << QVariant(qlonglong(3))
                         << QVariant(5) << QByteArray("count") << QVariant(5);
    QTest::newRow("double in a range") << "intensity" << int(Model::Real) << "slider" << QVariant(800.0)
                                       << QVariant(1200.5) << QByteArray("intensity") << QVariant(1200.5);
    QTest::newRow("string") << "title" << int(Model::String) << "string" << QVariant("Key")
                            << QVariant("Fill") << QByteArray("title") << QVariant("Fill");
    QTest::newRow("bool") << "castShadows" << int(Model::Bool) << "bool" << QVariant(true)
                          << QVariant(false) << QByteArray("castShadows") << QVariant(false);
    QTest::newRow("enum") << "shape" << int(Model::Enumeration) << "enum" << QVariant(int(Lamp::Spot))
                          << QVariant(int(Lamp::Area)) << QByteArray("shape") << QVariant::fromValue(Lamp::Area);
    QTest::newRow("flags") << "sides" << int(Model::Flags) << "text" << QVariant("Left, Top")
                           << QVariant() << QByteArray() << QVariant();
    QTest::newRow("flag") << "sides.Right" << int(Model::Bool) << "bool" << QVariant(false)
                          << QVariant(true) << QByteArray("sides") << QVariant::fromValue(Lamp::Sides(Lamp::Left) | Lamp::Right | Lamp::Top);
    QTest::newRow("colour") << "colour" << int(Model::Colour) << "colour" << QVariant(QColor(255, 0, 0))
                            << QVariant("#00ff00") << QByteArray("colour") << QVariant(QColor(0, 255, 0));
    QTest::newRow("url") << "source" << int(Model::Url) << "string" << QVariant("file:///lamp.png")
                         << QVariant("file:///b.png") << QByteArray("source") << QVariant(QUrl("file:///b.png"));
    QTest::newRow("point") << "position" << int(Model::Point) << "text" << QVariant("1, 2")
                           << QVariant() << QByteArray() << QVariant();
    QTest::newRow("point x") << "position.x" << int(Model::Real) << "float" << QVariant(1.0)
                             << QVariant(9.5) << QByteArray("position") << QVariant(QPointF(9.5, 2));
    QTest::newRow("size height") << "extent.height" << int(Model::Real) << "float" << QVariant(4.0)
                                 << QVariant(10) << QByteArray("extent") << QVariant(QSizeF(3, 10));
    QTest::newRow("rect width") << "bounds.width" << int(Model::Real) << "float" << QVariant(7.0)
                                << QVariant(1) << QByteArray("bounds") << QVariant(QRectF(5, 6, 1, 8));
    QTest::newRow("vector z") << "direction.z" << int(Model::Real) << "float" << QVariant(-1.0)
                              << QVariant(1) << QByteArray("direction") << QVariant(QVector3D(0, 0, 1));
    QTest::newRow("font") << "font" << int(Model::Font) << "text" << QVariant("Sans, 12")
                          << QVariant() << QByteArray() << QVariant();
    QTest::newRow("font bold") << "font.bold" << int(Model::Bool) << "bool" << QVariant(false)
                               << QVariant(true) << QByteArray("font") << QVariant(bold);
    QTest::newRow("sub-object") << "material" << int(Model::Object) << "text" << QVariant("Material")
                                << QVariant() << QByteArray() << QVariant();
    QTest::newRow("sub-object's property") << "material.roughness" << int(Model::Real) << "float" << QVariant(0.5)
                                           << QVariant(0.25) << QByteArray() << QVariant(0.25);
    QTest::newRow("read-only") << "serial" << int(Model::Integer) << "int" << QVariant(qlonglong(42))
                               << QVariant() << QByteArray() << QVariant();
}

void TestPropertyModel::kinds()
{
    QFETCH(QString, row);
    QFETCH(int, kind);
    QFETCH(QString, editor);
    QFETCH(QVariant, shown);
    QFETCH(QVariant, edit);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, written);

    Lamp lamp;
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTargets(targetsOf({&lamp}));
    const int r = rowOf(model, row);
    QVERIFY2(r >= 0, qPrintable(names(model).join(' ')));
    const QModelIndex i = model.index(r);

    QCOMPARE(i.data(Model::KindRole).toInt(), kind);
    QCOMPARE(i.data(Model::EditorRole).toString(), editor);
    QCOMPARE(i.data(Model::ValueRole), shown);
    QCOMPARE(i.data(Model::MixedRole).toBool(), false);
    QCOMPARE(i.data(Model::DepthRole).toInt(), int(row.count(QLatin1Char('.'))));
    // A group row is written through its parts only.
    const bool writable = edit.isValid();
    const bool group = kind == Model::Flags || (kind >= Model::Point && kind != Model::Object);
    QCOMPARE(i.data(Model::WritableRole).toBool(), writable || group);
    QCOMPARE(bool(model.flags(i) & Qt::ItemIsEditable), writable);
    if (!writable) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be written; nothing written"));
        QVERIFY(!model.setData(i, QVariant(1), Model::ValueRole));
        QCOMPARE(i.data(Model::ValueRole), shown);
        return;
    }

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(i, edit, Model::ValueRole));
    QObject *holder = property.isEmpty() ? static_cast<QObject *>(lamp.material()) : &lamp;
    QCOMPARE(holder->property(property.isEmpty() ? "roughness" : property.constData()), written);
    QVERIFY(changedRows(changed).contains(r));
    // The same value again writes nothing.
    QVERIFY(!model.setData(i, i.data(Model::ValueRole), Model::ValueRole));
}

void TestPropertyModel::enumeration()
{
    Lamp lamp;
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTargets(targetsOf({&lamp}));
    const QModelIndex shape = model.index(rowOf(model, "shape"));
    QCOMPARE(shape.data(Model::EnumKeysRole).toStringList(), QStringList({"Point", "Spot", "Area"}));
    QCOMPARE(shape.data(Model::EnumValuesRole).toList(), QVariantList({0, 1, 2}));
    QCOMPARE(shape.data(Model::LabelRole).toString(), QStringLiteral("Shape"));
    QCOMPARE(model.index(rowOf(model, "castShadows")).data(Model::LabelRole).toString(), QStringLiteral("Cast shadows"));
    // Flags show one row per single flag; the zero key sets none.
    QStringList flags;
    for (int r = rowOf(model, "sides") + 1; model.index(r).data(Model::DepthRole).toInt() > 0; ++r)
        flags << model.index(r).data(Model::NameRole).toString();
    QCOMPARE(flags, QStringList({"Left", "Right", "Top"}));
}

void TestPropertyModel::refused_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QVariant>("held");
    QTest::newRow("no number") << "count" << QVariant("many") << "count takes no" << QVariant(qlonglong(3));
    QTest::newRow("setter refuses") << "count" << QVariant(-1) << "count did not take" << QVariant(qlonglong(3));
    QTest::newRow("no key") << "shape" << QVariant(17) << "shape takes no" << QVariant(int(Lamp::Spot));
    QTest::newRow("not finite") << "intensity" << QVariant(qInf()) << "intensity takes no" << QVariant(800.0);
    QTest::newRow("no colour") << "colour" << QVariant("nope") << "colour takes no" << QVariant(QColor(255, 0, 0));
    QTest::newRow("part") << "position.y" << QVariant("up") << "position.y takes no" << QVariant(2.0);
}

// A refused value warns, and the row says again what the property holds.
void TestPropertyModel::refused()
{
    QFETCH(QString, row);
    QFETCH(QVariant, value);
    QFETCH(QString, warning);
    QFETCH(QVariant, held);

    Lamp lamp;
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QUndoStack stack;
    model.setUndoStack(&stack);
    model.setTargets(targetsOf({&lamp}));
    const int r = rowOf(model, row);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    QVERIFY(!model.setData(model.index(r), value, Model::ValueRole));
    QCOMPARE(model.index(r).data(Model::ValueRole), held);
    QVERIFY(changedRows(changed).contains(r));
    QCOMPARE(stack.count(), 0);
}

void TestPropertyModel::notifyReachesItsRowsOnly_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("int") << QByteArray("count") << QVariant(8) << QStringList{"count"};
    QTest::newRow("string") << QByteArray("title") << QVariant("Rim") << QStringList{"title"};
    QTest::newRow("point, with its parts") << QByteArray("position") << QVariant(QPointF(4, 4))
                                           << QStringList{"position", "position.x", "position.y"};
}

void TestPropertyModel::notifyReachesItsRowsOnly()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QStringList, rows);

    Lamp lamp;
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTargets(targetsOf({&lamp}));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(lamp.setProperty(property.constData(), value));

    QList<int> expected;
    for (const QString &row : rows)
        expected << rowOf(model, row);
    QCOMPARE(changedRows(changed), expected);
    for (const QList<QVariant> &args : std::as_const(changed))
        QVERIFY(args.at(2).value<QList<int>>().contains(Model::ValueRole));
    QCOMPARE(model.index(expected.first()).data(Model::ValueRole).toString(),
             property == "position" ? QStringLiteral("4, 4") : value.toString());
}

// Several targets share the properties they all have: a row whose targets
// disagree is mixed, and a write reaches every target.
void TestPropertyModel::severalTargets()
{
    Lamp a, b;
    Label label;
    b.m_count = 5;
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QUndoStack stack;
    model.setUndoStack(&stack);
    model.setTargets(targetsOf({&a, &b}));

    const QModelIndex count = model.index(rowOf(model, "count"));
    const QModelIndex title = model.index(rowOf(model, "title"));
    QCOMPARE(count.data(Model::MixedRole).toBool(), true);
    QCOMPARE(count.data(Model::ValueRole), QVariant(qlonglong(3))); // the first target's
    QCOMPARE(title.data(Model::MixedRole).toBool(), false);

    QVERIFY(model.setData(count, 9, Model::ValueRole));
    QCOMPARE(a.count(), 9);
    QCOMPARE(b.count(), 9);
    QCOMPARE(count.data(Model::MixedRole).toBool(), false);
    // One step for both; undoing it gives each its own value back.
    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.undoText(), QStringLiteral("PropertyChange Count"));
    stack.undo();
    QCOMPARE(a.count(), 3);
    QCOMPARE(b.count(), 5);

    // Objects of other classes: only the properties both have, by name.
    model.setTargets(targetsOf({&a, &label}));
    QCOMPARE(names(model), QStringList({"count", "title"}));
    QVERIFY(model.setData(model.index(rowOf(model, "title")), "Both", Model::ValueRole));
    QCOMPARE(a.m_title, QStringLiteral("Both"));
    QCOMPARE(label.m_title, QStringLiteral("Both"));
}

void TestPropertyModel::targetDestroyedWhileShown_data()
{
    QTest::addColumn<int>("destroy"); // 0 the first lamp, 1 the second, 2 the first one's sub-object
    QTest::addColumn<int>("targetsLeft");
    QTest::newRow("one of two") << 0 << 1;
    QTest::newRow("the other") << 1 << 1;
    QTest::newRow("a sub-object") << 2 << 2;
}

// Destroyed targets and sub-objects go with their rows at once; what stays
// reads and writes as before.
void TestPropertyModel::targetDestroyedWhileShown()
{
    QFETCH(int, destroy);
    QFETCH(int, targetsLeft);

    auto a = std::make_unique<Lamp>();
    auto b = std::make_unique<Lamp>();
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTargets(targetsOf({a.get(), b.get()}));
    QVERIFY(rowOf(model, "material.roughness") > 0);
    QSignalSpy targetsChanged(&model, &Model::targetsChanged);

    Lamp *left = destroy == 1 ? a.get() : b.get();
    if (destroy == 2)
        delete a->material();
    else
        (destroy == 0 ? a : b).reset();

    QCOMPARE(model.targets().size(), targetsLeft);
    QCOMPARE(targetsChanged.count(), destroy == 2 ? 0 : 1);
    QCOMPARE(rowOf(model, "material") >= 0, destroy != 2);
    for (int r = 0; r < model.rowCount(); ++r)
        model.index(r).data(Model::ValueRole); // reads no freed object
    QVERIFY(model.setData(model.index(rowOf(model, "count")), 6, Model::ValueRole));
    QCOMPARE(left->count(), 6);
    a.reset();
    b.reset();
    QCOMPARE(model.rowCount(), 0);
}

// A class describes its properties through Q_CLASSINFO("kproperty:<name>", json).
void TestPropertyModel::classInfo()
{
    Lamp lamp;
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTargets(targetsOf({&lamp}));
    QVERIFY(!names(model).contains("secret"));
    // The rows without a group come first, then each group's.
    QCOMPARE(names(model).last(), QStringLiteral("intensity"));
    const QModelIndex intensity = model.index(rowOf(model, "intensity"));
    QCOMPARE(intensity.data(Model::LabelRole).toString(), QStringLiteral("Brightness"));
    QCOMPARE(intensity.data(Model::GroupRole).toString(), QStringLiteral("Light"));
    QCOMPARE(intensity.data(Model::HasRangeRole).toBool(), true);
    QCOMPARE(intensity.data(Model::MinRole).toDouble(), 0.0);
    QCOMPARE(intensity.data(Model::MaxRole).toDouble(), 2000.0);
    QCOMPARE(intensity.data(Model::RangeTypeRole).toInt(), 3);
    QCOMPARE(model.index(rowOf(model, "count")).data(Model::GroupRole).toString(), QString());
}

// A description object, by property path, takes the place of the class's own.
void TestPropertyModel::descriptionObject()
{
    Lamp lamp;
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTargets(targetsOf({&lamp}));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setDescription(QVariantMap{
            {"title", QVariantMap{{"order", -1}}},
            {"count", QVariantMap{{"group", "Shape"}, {"min", 1}, {"label", "Copies"}, {"tip", "How many"}}},
            {"shape", QVariantMap{{"group", "Shape"}}},
            {"castShadows", QVariantMap{{"hidden", true}}},
            {"intensity", QVariantMap{{"digits", 1}}},
            {"material.roughness", QVariantMap{{"min", 0}, {"max", 1}, {"step", 0.05}}},
    });
    QCOMPARE(reset.count(), 1);
    const QStringList shown = names(model);
    QCOMPARE(shown.first(), QStringLiteral("title"));
    QVERIFY(!shown.contains("castShadows"));
    // The class's own description gave way: no group, no range, no label.
    const QModelIndex intensity = model.index(rowOf(model, "intensity"));
    QCOMPARE(intensity.data(Model::GroupRole).toString(), QString());
    QCOMPARE(intensity.data(Model::HasRangeRole).toBool(), false);
    QCOMPARE(intensity.data(Model::EditorRole).toString(), QStringLiteral("float"));
    QCOMPARE(intensity.data(Model::DigitsRole).toInt(), 1);
    // The group's rows after the ungrouped ones, in declaration order.
    QCOMPARE(shown.mid(shown.size() - 2), QStringList({"count", "shape"}));
    const QModelIndex count = model.index(rowOf(model, "count"));
    QCOMPARE(count.data(Model::LabelRole).toString(), QStringLiteral("Copies"));
    QCOMPARE(count.data(Model::TipRole).toString(), QStringLiteral("How many"));
    QCOMPARE(count.data(Model::HasRangeRole).toBool(), false);
    QCOMPARE(count.data(Model::RangeTypeRole).toInt(), 1);
    const QModelIndex roughness = model.index(rowOf(model, "material.roughness"));
    QCOMPARE(roughness.data(Model::EditorRole).toString(), QStringLiteral("slider"));
    QCOMPARE(roughness.data(Model::StepRole).toDouble(), 0.05);
}

QTEST_MAIN(TestPropertyModel)

#include "tst_propertymodel.moc"
