// The rules the property input rows share, in script: one copy for every
// row, where each function declared in a row's documents would be made
// again for every row. Handed out as Parts.inputs. `input` is a KInputBase
// row (for the range rule a KInputInt or KInputFloat), `field` the
// NumberField of such a row.

// Fixed-point text of a number; toFixed throws on a digit count outside
// 0..100, so such a count shows the plain number and says why.
export function fixed(v, digits) {
    if (digits >= 0 && digits <= 100)
        return Number(v).toFixed(digits)
    console.warn("Korel: kformat must lie between 0 and 100, not", digits + "; the number is shown unformatted")
    return String(v)
}

// The number a numeric field's text stands for: read as the field shows
// numbers (the script's number rule: "1.5", "1e3", empty for 0), else as
// the locale of `field` (where given) writes them ("1,5" and "1.234,5"
// under de_DE), looked up only then. NaN where it is neither (or, for an
// integer input, lies outside the 32-bit range the property holds): such
// text must not replace the value.
export function number(text, integer, field) {
    var v = Number(text)
    if (isNaN(v) && field) {
        try {
            v = Number.fromLocaleString(localeOf(field), String(text).trim())
        } catch (e) {
            v = NaN
        }
    }
    if (integer && !(v >= -2147483648 && v <= 2147483647))
        return NaN
    return v
}

// Range rules 1 min, 2 max, 3 mid, 4 exmid, all bounds inclusive; NaN
// fails every comparison. Type 0 (and any unknown type) checks nothing.
export function judgeRange(input, v) {
    var min = input.krule_rangeMin
    var max = input.krule_rangeMax
    switch (input.krule_rangeType) {
    case 1: input.krule_isInputValid = v >= min; break
    case 2: input.krule_isInputValid = v <= max; break
    case 3: input.krule_isInputValid = v >= min && v <= max; break
    case 4: input.krule_isInputValid = v <= min || v >= max; break
    }
}

// Appends the range rule's sentence to the tip, led by `word` (the
// translated "Value range"), the bounds written as the field writes
// numbers; nothing where there is no rule. Run once, on completion.
export function explainRange(input, field, word) {
    var type = input.krule_rangeType
    var min = function() { return textOf(field, input.krule_rangeMin) }
    var max = function() { return textOf(field, input.krule_rangeMax) }
    var range
    switch (type) {
    case 0: return
    case 1: range = "[" + min() + ", +\u221E)"; break
    case 2: range = "(-\u221E, " + max() + "]"; break
    case 3: range = "[" + min() + ", " + max() + "]"; break
    case 4: range = "(-\u221E, " + min() + "], [" + max() + ", +\u221E)"; break
    default:
        console.warn("Korel: krule_rangeType", type, "is no range rule (0 none, 1 min, 2 max, 3 mid, 4 exmid); nothing is checked")
        return
    }
    input.ktip = input.ktip + " " + word + " " + range
}

// ---- the numeric field ----------------------------------------------------

// The number as the field writes it: in decimal, or with the input's
// kformat digits after the point.
export function textOf(field, v) {
    return field.kinteger ? String(v) : fixed(v, field.kinput.kformat)
}

// Shows the input's value. The text may be rounded (1.0 for 1.04), or show
// this value already, set before the rule's settings were: the rule judges
// the value held, here too, so a value outside the range never shows as
// valid. Not before the input's completion has moved the field into the
// value cell, which then shows the value: text set at the row's width would
// be laid out again at the cell's.
export function show(field) {
    var input = field.kinput
    if (field.parent !== input.kpanelValueLoader)
        return
    field.text = textOf(field, input.kvalue)
    field.edited = false
    judgeRange(input, input.kvalue)
}

// The locale the text is read in: the validator's, where the application
// gave one with a locale, else the application's.
export function localeOf(field) {
    var validator = field.validator
    return validator && typeof validator.locale === "string" && validator.locale !== ""
        ? Qt.locale(validator.locale) : Qt.locale()
}

// Judges the field's text as typed.
export function judgeText(field) {
    var input = field.kinput
    if (field.refused) {
        field.refused = false
        input.krule_isInputValid = true
    }
    judgeRange(input, number(field.text, false, field))
}

// Editing finished: the number typed becomes the value. Nothing typed
// leaves the value alone (and keeps a fraction exact that the text shows
// rounded). Read as the field shows numbers, else as the locale writes
// them; text that is neither, or outside the validator's range, stays to be
// mended, framed red, with one word, and the value stays as it was.
export function store(field) {
    if (!field.edited)
        return
    field.edited = false
    var input = field.kinput
    var v = number(field.text, field.kinteger, field)
    if (isNaN(v)) {
        refuse(field, "is no " + (field.kinteger ? "32-bit integer" : "number") + " (locale " + localeOf(field).name + ")")
        return
    }
    var validator = field.validator
    if (validator && typeof validator.bottom === "number" && !(v >= validator.bottom && v <= validator.top)) {
        refuse(field, "is outside kvalidator's range [" + validator.bottom + ", " + validator.top + "]")
        return
    }
    input.kvalue = v
    // A fraction an integer value truncated gives way to the value held.
    if (input.kvalue !== v)
        input.model2view()
}

function refuse(field, why) {
    var input = field.kinput
    field.refused = true
    input.krule_isInputValid = false
    console.warn(String(input).replace(/[_(].*/, "") + ": \"" + field.text + "\" " + why + "; kvalue keeps " + input.kvalue)
}

// ---- the string input ----------------------------------------------------

// Shows the value of a KInputString in its field, cut to the field's limit
// (the rest kept as the input's tail), with one word when cut; not while the
// field's own edit writes the value, nor before completion has moved the
// field into the value cell.
export function showText(input, field) {
    if (input._kwriting || field.parent !== input.kpanelValueLoader)
        return
    var value = input.kvalue
    var max = field.maximumLength
    var cut = value.length > max
    input._ktail = cut ? value.substring(max) : ""
    field.text = cut ? value.substring(0, max) : value
    if (cut)
        console.warn("KInputString: kvalue of " + value.length + " characters is longer than kmaximumLength ("
                     + max + "); the field shows the first " + max + ", kvalue keeps them all")
}
