/*
 * Converts JSON values into typed struct fields and back, through untyped pointers paired with a
 * RowFieldKind. Two readers share the same conversions: ReadField takes a field from a parsed
 * document, while RowStream turns parser events directly into rows it gets from a RowSink. A
 * problem travels as a static text and gains its field, row and table names only when it is
 * reported. StreamRows runs the streaming reader and passes its error to Fail, which logs it.
 */
#include "engine/io/Rows.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine::rows_detail {
namespace {

using json = nlohmann::json;

// One JSON value as both readers see it, so the document and the stream convert alike.
struct Value {
    enum Type { Null, Bool, Int, Uint, Float, String, Array, Object } type = Null;
    bool b = false;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
    // Borrowed from the document or the parser's buffer, so it is valid only while that source is;
    // the string Convert copies the text out.
    std::string* s = nullptr;
};

Value Of(const json& j) {
    Value v;
    switch (j.type()) {
        case json::value_t::boolean: v.type = Value::Bool, v.b = j.get<bool>(); break;
        case json::value_t::number_integer: v.type = Value::Int, v.i = j.get<std::int64_t>(); break;
        case json::value_t::number_unsigned: v.type = Value::Uint, v.u = j.get<std::uint64_t>(); break;
        case json::value_t::number_float: v.type = Value::Float, v.d = j.get<double>(); break;
        case json::value_t::string:
            // The const_cast only fits the shared pointer type; the conversions read through it
            // and leave the document unchanged.
            v.type = Value::String, v.s = const_cast<std::string*>(j.get_ptr<const std::string*>());
            break;
        case json::value_t::array: v.type = Value::Array; break;
        case json::value_t::object: v.type = Value::Object; break;
        // Null keeps the default type. No Convert overload accepts it, so a null list element is
        // an error, while a null field is dealt with before conversion.
        default: break;
    }
    return v;
}

// Problems are static texts so a clean load never builds a string.
constexpr const char* kExpectNumber = "expected a number";
constexpr const char* kExpectInteger = "expected an integer";
constexpr const char* kOutOfRange = "number out of range";
constexpr const char* kExpectArray = "expected an array";

// Call only after IsNumber: other types would yield the default 0. Integers beyond 2^53 may be
// rounded.
double AsDouble(const Value& v) {
    return v.type == Value::Int ? static_cast<double>(v.i) : v.type == Value::Uint ? static_cast<double>(v.u) : v.d;
}
bool IsNumber(const Value& v) { return v.type == Value::Int || v.type == Value::Uint || v.type == Value::Float; }

// Each Convert overload returns nullptr on success or the reason for failure, and leaves `out`
// untouched when it fails.
const char* Convert(const Value& v, int& out) {
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    switch (v.type) {
        case Value::Int:
            if (v.i < lo || v.i > hi) return kOutOfRange;
            out = static_cast<int>(v.i);
            return nullptr;
        case Value::Uint:
            // The parser reports non-negative integers as unsigned, so ordinary values come this
            // way: 2147483647 fits and 2147483648 is out of range.
            if (v.u > static_cast<std::uint64_t>(hi)) return kOutOfRange;
            out = static_cast<int>(v.u);
            return nullptr;
        case Value::Float:
            // Some writers emit 3.0 for 3; anything with a fraction is a mistake in the table.
            if (v.d != std::trunc(v.d)) return kExpectInteger;
            // The range test must precede the cast, because converting a double that does not fit
            // an int is undefined. 1e10 is whole and stops here; 3.5 and NaN already failed the
            // test above.
            if (v.d < lo || v.d > hi) return kOutOfRange;
            out = static_cast<int>(v.d);
            return nullptr;
        default: return kExpectNumber;
    }
}

const char* Convert(const Value& v, double& out) {
    if (!IsNumber(v)) return kExpectNumber;
    out = AsDouble(v);
    return nullptr;
}

const char* Convert(const Value& v, float& out) {
    if (!IsNumber(v)) return kExpectNumber;
    double d = AsDouble(v);
    auto f = static_cast<float>(d);
    // 1e39 is finite as a double but infinite as a float, so it is refused; a double that was
    // already infinite passes through.
    if (std::isinf(f) && !std::isinf(d)) return kOutOfRange;
    out = f;
    return nullptr;
}

const char* Convert(const Value& v, bool& out) {
    if (v.type != Value::Bool) return "expected a boolean";
    out = v.b;
    return nullptr;
}

const char* Convert(const Value& v, std::string& out) {
    if (v.type != Value::String) return "expected a string";
    out = *v.s;
    return nullptr;
}

// What a field (or a list's element) wants, for values that are not even scalars.
const char* Expectation(RowFieldKind k) {
    switch (k) {
        case RowFieldKind::Bool: return "expected a boolean";
        case RowFieldKind::String:
        case RowFieldKind::StringList: return "expected a string";
        // Covers the numeric kinds, single and list. An array or object in an Int field thus says
        // "expected a number", the same text Convert gives for a non-number.
        default: return kExpectNumber;
    }
}

bool IsList(RowFieldKind k) {
    return k == RowFieldKind::IntList || k == RowFieldKind::FloatList || k == RowFieldKind::StringList;
}

// Stores a scalar into a scalar field.
const char* Store(RowFieldKind kind, const Value& v, void* dst) {
    // `dst` must point to exactly the type that `kind` names; the void pointer leaves nothing for
    // the compiler to check.
    switch (kind) {
        case RowFieldKind::Int: return Convert(v, *static_cast<int*>(dst));
        case RowFieldKind::Float: return Convert(v, *static_cast<float*>(dst));
        case RowFieldKind::Double: return Convert(v, *static_cast<double*>(dst));
        case RowFieldKind::Bool: return Convert(v, *static_cast<bool*>(dst));
        case RowFieldKind::String: return Convert(v, *static_cast<std::string*>(dst));
        default: return kExpectArray;
    }
}

template <class T>
const char* AppendTo(const Value& v, void* dst) {
    // Converting into a local first means a bad element never reaches the list.
    T item{};
    if (const char* why = Convert(v, item)) return why;
    static_cast<std::vector<T>*>(dst)->push_back(std::move(item));
    return nullptr;
}

// Appends one element to a list field.
const char* Append(RowFieldKind kind, const Value& v, void* dst) {
    switch (kind) {
        case RowFieldKind::IntList: return AppendTo<int>(v, dst);
        case RowFieldKind::FloatList: return AppendTo<float>(v, dst);
        // The default stands for StringList, so callers must have checked IsList; a scalar kind
        // would be cast to the wrong type here.
        default: return AppendTo<std::string>(v, dst);
    }
}

void ClearList(RowFieldKind kind, void* dst) {
    switch (kind) {
        case RowFieldKind::IntList: static_cast<std::vector<int>*>(dst)->clear(); break;
        case RowFieldKind::FloatList: static_cast<std::vector<float>*>(dst)->clear(); break;
        default: static_cast<std::vector<std::string>*>(dst)->clear(); break;
    }
}

std::string FieldProblem(std::string_view name, std::size_t element, const char* why) {
    // npos as `element` means the problem concerns the whole field; otherwise the index is shown,
    // as in "field Waves[2]: expected a number".
    std::string s = "field " + std::string(name);
    if (element != std::string::npos) s += "[" + std::to_string(element) + "]";
    return s + ": " + why;
}

json FloatList(const std::vector<float>& values) {
    json a = json::array();
    for (float f : values) a.push_back(FloatForJson(f));
    return a;
}

// Streams rows out of the parser's events. The first problem of each field is kept until the row
// ends and the row is then judged field by field in table order, exactly as the document reader does.
class RowStream final : public nlohmann::json_sax<json> {
public:
    // The views and the sink are kept, not copied, so they must outlive the parse. The four
    // vectors run parallel to `fields`, one entry per field.
    RowStream(std::string_view table, std::span<const FieldRef> fields, std::string_view source, RowSink& sink)
        : _table(table), _fields(fields), _source(source), _sink(sink), _seen(fields.size()),
          _problem(fields.size()), _element(fields.size()), _touched(fields.size()) {}

    std::string error;

    bool null() override { return Scalar(Value{}); }
    bool boolean(bool b) override {
        Value v;
        v.type = Value::Bool, v.b = b;
        return Scalar(v);
    }
    bool number_integer(number_integer_t n) override {
        Value v;
        v.type = Value::Int, v.i = n;
        return Scalar(v);
    }
    bool number_unsigned(number_unsigned_t n) override {
        Value v;
        v.type = Value::Uint, v.u = n;
        return Scalar(v);
    }
    bool number_float(number_float_t d, const string_t&) override {
        Value v;
        v.type = Value::Float, v.d = d;
        return Scalar(v);
    }
    bool string(string_t& s) override {
        Value v;
        v.type = Value::String, v.s = &s;
        return Scalar(v);
    }
    bool binary(binary_t&) override {  // never produced by JSON text
        Value v;
        v.type = Value::Object;
        return Scalar(v);
    }

    bool start_array(std::size_t) override {
        // _skip counts the open containers of a value being ignored. For an unlisted key holding
        // [[1],2] it goes 1, 2, 1, 0, and the scalars in between are dropped.
        if (_skip > 0) return ++_skip, true;
        if (!_inTop) {
            if (_started) return Top("expected an array of rows");
            _started = _inTop = true;
            return true;
        }
        if (!_row) return Row("expected an object");
        if (_inList) return ElementProblem();
        if (_field < 0) return ++_skip, true;
        const FieldRef& f = _fields[static_cast<std::size_t>(_field)];
        Reset();
        if (!IsList(f.kind)) {
            // The problem is only recorded here, not reported: a repeat of the key may still
            // replace it, and a field earlier in the table may have one that is reported first.
            _problem[static_cast<std::size_t>(_field)] = Expectation(f.kind);
            _field = -1;
            return ++_skip, true;
        }
        // Marked as seen at the opening bracket, so an empty list satisfies a required field.
        _seen[static_cast<std::size_t>(_field)] = 1;
        _touched[static_cast<std::size_t>(_field)] = 1;
        // Drops the struct's initial elements or those of an earlier duplicate key, so that the
        // new list replaces them.
        ClearList(f.kind, Dst());
        _inList = true;
        _elementIndex = 0;
        return true;
    }

    bool end_array() override {
        if (_skip > 0) return --_skip, true;
        if (_inList) {
            _inList = false;
            _field = -1;
            return true;
        }
        _inTop = false;  // the table is complete; anything after it is a syntax error
        return true;
    }

    bool start_object(std::size_t) override {
        if (_skip > 0) return ++_skip, true;
        if (!_inTop) return Top("expected an array of rows");
        if (_inList) return ElementProblem();
        if (_row) {
            if (_field >= 0) {
                Reset();
                _problem[static_cast<std::size_t>(_field)] =
                    IsList(_fields[static_cast<std::size_t>(_field)].kind)
                        ? kExpectArray
                        : Expectation(_fields[static_cast<std::size_t>(_field)].kind);
                _field = -1;
            }
            return ++_skip, true;
        }
        // The pointer is used only until end_object; adding the next row may reallocate the sink's
        // vector and move this one.
        _row = _sink.AddRow();
        // _element needs no clearing here, because Reset sets it before any problem is recorded
        // for the field.
        std::fill(_seen.begin(), _seen.end(), 0);
        std::fill(_problem.begin(), _problem.end(), nullptr);
        std::fill(_touched.begin(), _touched.end(), 0);
        return true;
    }

    bool key(string_t& k) override {
        // Keys of a skipped object must not change _field: when that object sits inside a list,
        // _field still names the list for the elements that follow.
        if (_skip > 0) return true;
        _field = Find(k);
        return true;
    }

    bool end_object() override {
        if (_skip > 0) return --_skip, true;
        // Walks the table's order, not the text's. With fields Id and Speed, a row {"Speed":"x"}
        // reports that Id is missing, as reading the document field by field does.
        for (std::size_t k = 0; k < _fields.size(); ++k) {
            if (_problem[k]) return Row(FieldProblem(_fields[k].name, _element[k], _problem[k]));
            if (!_seen[k] && _fields[k].required) return Row(FieldProblem(_fields[k].name, std::string::npos, "missing"));
        }
        // A null _row marks the gap between rows, where a bare scalar or array is an error. The
        // index advances only after a good row, so an error names the current one.
        _row = nullptr;
        ++_rowIndex;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // The parser's own wording is dropped. A result reads "table Level: malformed JSON in
        // GameJson/Level at byte 57".
        std::string what = "malformed JSON";
        if (!_source.empty()) what += " in " + std::string(_source);
        what += " at byte " + std::to_string(position);
        error = TableError(_table, what);
        return false;
    }

private:
    bool Top(std::string_view what) {
        error = TableError(_table, what);
        // Returning false from an event stops the parser, so the first message stored in `error`
        // is the one reported.
        return false;
    }
    bool Row(const std::string& what) {
        error = RowError(_table, _rowIndex, what);
        return false;
    }

    // Fields usually come in table order, so the one after the last match is tried first.
    int Find(std::string_view name) {
        const std::size_t n = _fields.size();
        for (std::size_t step = 0; step < n; ++step) {
            // _lastFound starts at the largest size_t, so adding 1 wraps to 0 and the first search
            // begins at field 0. With four fields and a last match at 2, the order is 3, 0, 1, 2.
            std::size_t k = (_lastFound + 1 + step) % n;
            if (_fields[k].name == name) {
                _lastFound = k;
                return static_cast<int>(k);
            }
        }
        return -1;
    }

    void* Dst() { return _sink.Field(_row, static_cast<std::size_t>(_field)); }

    // A repeated key replaces what the earlier one said, as in the document.
    void Reset() {
        auto k = static_cast<std::size_t>(_field);
        // _touched is left alone on purpose of the null case: the earlier value is still in the
        // row, and a later null has to know that it must be undone.
        _seen[k] = 0;
        _problem[k] = nullptr;
        _element[k] = std::string::npos;
    }

    // An array or object inside a list: wrong whatever the element type.
    bool ElementProblem() {
        auto k = static_cast<std::size_t>(_field);
        // Only the first bad element is kept, but the index keeps counting so that it stays right
        // for the elements after it.
        if (!_problem[k]) {
            _problem[k] = Expectation(_fields[k].kind);
            _element[k] = _elementIndex;
        }
        ++_elementIndex;
        return ++_skip, true;
    }

    bool Scalar(const Value& v) {
        if (_skip > 0) return true;
        if (!_inTop) return Top("expected an array of rows");
        if (!_row) return Row("expected an object");
        if (_field < 0) return true;  // a key the table does not list
        auto k = static_cast<std::size_t>(_field);
        const FieldRef& f = _fields[k];
        if (_inList) {
            // After a bad element the rest of the list is no longer stored, as the row is going to
            // fail unless the key is repeated.
            if (!_problem[k]) {
                if (const char* why = Append(f.kind, v, Dst())) {
                    _problem[k] = why;
                    _element[k] = _elementIndex;
                }
            }
            ++_elementIndex;
            return true;
        }
        Reset();
        // The key has now received its value. k was saved above because the code below still needs
        // the field.
        _field = -1;
        if (v.type == Value::Null) {
            // Null counts as absent, also after an earlier value of a repeated key.
            if (_touched[k]) _sink.Restore(_row, k);
            // Reset has already cleared _seen, so a required field set to null is reported as
            // "missing" at the end of the row.
            _touched[k] = 0;
            return true;
        }
        _seen[k] = 1;
        if (IsList(f.kind)) {
            _problem[k] = kExpectArray;
        } else {
            // Set even if Store then fails; restoring a field that was not written merely assigns
            // its initial value again.
            _touched[k] = 1;
            _problem[k] = Store(f.kind, v, _sink.Field(_row, k));
        }
        return true;
    }

    std::string_view _table;
    std::span<const FieldRef> _fields;
    std::string_view _source;
    RowSink& _sink;
    std::vector<char> _seen;
    std::vector<const char*> _problem;
    std::vector<std::size_t> _element;
    std::vector<char> _touched;  // the row's field was written, so a later null must undo it
    void* _row = nullptr;
    std::size_t _rowIndex = 0;
    std::size_t _lastFound = static_cast<std::size_t>(-1);
    std::size_t _elementIndex = 0;
    // Index of the listed field awaiting its value, or -1 when there is none or the key is not in
    // the table. It stays set while that field's list is open.
    int _field = -1;
    int _skip = 0;
    bool _started = false;
    bool _inTop = false;
    bool _inList = false;
};

}  // namespace

std::string ReadField(const json& row, const FieldRef& field, void* dst) {
    auto it = row.find(field.name);
    // An absent or null optional field returns without touching `dst`, which keeps the struct's
    // initial value.
    if (it == row.end() || it->is_null()) {
        if (!field.required) return {};
        return FieldProblem(field.name, std::string::npos, "missing");
    }
    if (!IsList(field.kind)) {
        if (const char* why = Store(field.kind, Of(*it), dst)) return FieldProblem(field.name, std::string::npos, why);
        return {};
    }
    if (!it->is_array()) return FieldProblem(field.name, std::string::npos, kExpectArray);
    ClearList(field.kind, dst);
    for (std::size_t i = 0; i < it->size(); ++i) {
        // A failure leaves the elements read so far in the list; FromJson then clears all its
        // rows, but a direct caller of RowFromJson keeps a partly filled row.
        if (const char* why = Append(field.kind, Of((*it)[i]), dst)) return FieldProblem(field.name, i, why);
    }
    return {};
}

void WriteField(json& row, const FieldRef& field, const void* src) {
    std::string key(field.name);
    switch (field.kind) {
        case RowFieldKind::Int: row[key] = *static_cast<const int*>(src); break;
        case RowFieldKind::Float: row[key] = FloatForJson(*static_cast<const float*>(src)); break;
        case RowFieldKind::Double: row[key] = *static_cast<const double*>(src); break;
        case RowFieldKind::Bool: row[key] = *static_cast<const bool*>(src); break;
        case RowFieldKind::String: row[key] = *static_cast<const std::string*>(src); break;
        case RowFieldKind::IntList: row[key] = *static_cast<const std::vector<int>*>(src); break;
        case RowFieldKind::FloatList: row[key] = FloatList(*static_cast<const std::vector<float>*>(src)); break;
        case RowFieldKind::StringList: row[key] = *static_cast<const std::vector<std::string>*>(src); break;
    }
}

void CopyField(RowFieldKind kind, void* dst, const void* src) {
    // The type comes from the typed destination pointer, and `src` is cast to match, so both
    // pointers must refer to a field of this kind.
    auto copy = [&](auto* typed) { *typed = *static_cast<const std::remove_pointer_t<decltype(typed)>*>(src); };
    switch (kind) {
        case RowFieldKind::Int: copy(static_cast<int*>(dst)); break;
        case RowFieldKind::Float: copy(static_cast<float*>(dst)); break;
        case RowFieldKind::Double: copy(static_cast<double*>(dst)); break;
        case RowFieldKind::Bool: copy(static_cast<bool*>(dst)); break;
        case RowFieldKind::String: copy(static_cast<std::string*>(dst)); break;
        case RowFieldKind::IntList: copy(static_cast<std::vector<int>*>(dst)); break;
        case RowFieldKind::FloatList: copy(static_cast<std::vector<float>*>(dst)); break;
        case RowFieldKind::StringList: copy(static_cast<std::vector<std::string>*>(dst)); break;
    }
}

std::string TableError(std::string_view table, std::string_view what) {
    return "table " + std::string(table) + ": " + std::string(what);
}

std::string RowError(std::string_view table, std::size_t row, std::string_view what) {
    std::string s = "table " + std::string(table) + " row " + std::to_string(row);
    // A field problem continues the sentence, "table Level row 12 field HitCount: ...", while
    // others follow a colon, "table Level row 3: expected an object".
    s += what.starts_with("field ") ? " " : ": ";
    s += what;
    return s;
}

bool Fail(const std::string& message, std::string* error) {
    Log::Error(message);
    if (error) *error = message;
    return false;
}

bool StreamRows(std::string_view table, std::span<const FieldRef> fields, std::string_view text,
                std::string_view source, RowSink& sink, std::string* error) {
    RowStream stream(table, fields, source, sink);
    // Rows already handed to the sink stay there on failure; RowTable's Stream clears them.
    if (json::sax_parse(text.begin(), text.end(), &stream)) return true;
    return Fail(stream.error.empty() ? TableError(table, "malformed JSON") : stream.error, error);
}

bool LoadResourceText(std::string_view table, std::string_view path, std::string& out, std::string* error) {
    auto text = Resources::LoadText(path);  // logs its own error
    if (!text) {
        // Only fills `error` and does not go through Fail, which would log the failure a second
        // time.
        if (error) *error = TableError(table, "resource not found: " + std::string(path));
        return false;
    }
    out = std::move(*text);
    return true;
}

void CheckFieldNames(std::string_view table, std::span<const std::string_view> names) {
    std::unordered_set<std::string_view> seen;
    for (auto n : names) {
        // insert reports false for a name already in the set. The views need to last only for this
        // call.
        if (!seen.insert(n).second)
            throw std::invalid_argument("table " + std::string(table) + " lists field " + std::string(n) + " twice");
    }
}

double FloatForJson(float value) {
    // Infinity and NaN have no decimal form to shorten, so they are passed on unchanged.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same float.
    // Widening 0.1f directly would give 0.10000000149011612; going through the text "0.1" gives
    // the double 0.1, which narrows back to 0.1f.
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    // Reading the short form as a double and then narrowing can in principle round differently from
    // reading it as a float; the exact double is the safe fallback.
    return static_cast<float>(d) == value ? d : static_cast<double>(value);
}

}  // namespace engine::rows_detail
