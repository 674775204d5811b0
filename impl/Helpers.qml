import QtQuick 2.12

// The key and reader helpers of the controls that are no Qt Quick Controls,
// one object per engine, handed out as Accessibility.helpers on first use.
// A script listed in the module's qmldir would be set up in every instance
// of every document that imports the module.
QtObject {
    // Space, Return and Enter on `item` run `activate`, as a click does.
    // Called when the item first takes the focus, which most never do, so
    // that its Keys object is made only then.
    function activateByKeys(item, activate) {
        item.Keys.pressed.connect(function(event) {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                event.accepted = true
                activate()
            }
        })
    }

    // Gives `item` a role and a name for screen readers: `name` a function
    // returning the text (kept as a binding), `press` run on a reader's
    // press. Called once, when accessibility comes on.
    function expose(item, role, name, press) {
        var a = item.Accessible
        if (role !== Accessible.NoRole)
            a.role = role
        if (name)
            a.name = Qt.binding(name)
        if (press)
            a.pressAction.connect(press)
    }

    // Gives an editor that stands for a whole row the row's `name` and
    // `description` (functions returning the texts, kept as bindings). Text
    // fields put their placeholder text into the description when
    // accessibility comes on; the row's description is what a reader wants.
    function describe(item, name, description) {
        expose(item, Accessible.NoRole, name)
        var a = item.Accessible
        var keep = function() {
            if (a.description !== description())
                a.description = Qt.binding(description)
        }
        keep()
        a.descriptionChanged.connect(keep)
    }
}
