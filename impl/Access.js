.pragma library

// Key and screen-reader helpers of the controls that are no Qt Quick
// Controls: they are given the item's attached objects (item.Keys,
// item.Accessible), which a script library cannot name itself.

// Space, Return and Enter run `activate`, as a click does. Called when the
// item first takes the focus, which most never do, so that its Keys object
// is made only then.
function activateByKeys(keys, activate) {
    keys.pressed.connect(function(event) {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            activate()
        }
    })
}

// Gives a role (0, Accessible.NoRole, keeps the item's own) and a name
// for screen readers: `name` a function returning the text (kept as a
// binding), `press` run on a reader's press. Called once, when
// accessibility comes on.
function expose(accessible, role, name, press) {
    if (role !== 0)
        accessible.role = role
    if (name)
        accessible.name = Qt.binding(name)
    if (press)
        accessible.pressAction.connect(press)
}
