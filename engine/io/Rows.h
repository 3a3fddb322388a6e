#pragma once
// Balance tables: a JSON array of objects mapped onto plain row structs by field name. A table names
// each field once, and loads, checks and writes rows with that list:
//
//     struct Level { int Id = 0; float Speed = 0; std::string Name; std::vector<int> Waves; };
//     const engine::RowTable<Level>& LevelTable() {
//         static const engine::RowTable<Level> table("Level", {
//             {"Id", &Level::Id}, {"Speed", &Level::Speed}, {"Name", &Level::Name},
//             {"Waves", &Level::Waves, engine::kOptional},
//         });
//         return table;
//     }
//     std::vector<Level> levels;
//     if (!LevelTable().LoadResource("GameJson/Level", levels)) ...
//
// Errors name the table, the row (0-based index) and the field:
// "table Level row 12 field HitCount: expected a number". A required field that is missing or null is
// an error; an optional one keeps the struct's initial value. Keys the table does not list are ignored.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class RowFieldKind { Int, Float, Double, Bool, String, IntList, FloatList, StringList };

inline constexpr bool kOptional = false;

template <class Row>
struct RowField {
    using Member = std::variant<int Row::*, float Row::*, double Row::*, bool Row::*, std::string Row::*,
                                std::vector<int> Row::*, std::vector<float> Row::*, std::vector<std::string> Row::*>;
    std::string name;
    Member member;
    bool required = true;

    // The variant's alternatives are listed in RowFieldKind's order.
    RowFieldKind Kind() const { return static_cast<RowFieldKind>(member.index()); }
    void* In(Row& row) const {
        return std::visit([&row](auto p) -> void* { return &(row.*p); }, member);
    }
    const void* In(const Row& row) const {
        return std::visit([&row](auto p) -> const void* { return &(row.*p); }, member);
    }
};

namespace rows_detail {
// The untyped core shared by every table.
struct FieldRef {
    std::string_view name;
    RowFieldKind kind;
    bool required;
};
/// Where the streaming reader puts rows.
class RowSink {
public:
    virtual void* AddRow() = 0;
    virtual void* Field(void* row, std::size_t field) = 0;
    /// Puts a field back to the row struct's initial value (a later null of a repeated key).
    virtual void Restore(void* row, std::size_t field) = 0;
protected:
    ~RowSink() = default;
};
/// Reads one field into `dst`; empty on success, else the error text ("field X: expected a number").
std::string ReadField(const nlohmann::json& row, const FieldRef& field, void* dst);
void WriteField(nlohmann::json& row, const FieldRef& field, const void* src);
/// Assigns one field of a row from the same field of another.
void CopyField(RowFieldKind kind, void* dst, const void* src);
std::string RowError(std::string_view table, std::size_t row, std::string_view what);
std::string TableError(std::string_view table, std::string_view what);
/// Logs `message` and copies it to `error`; returns false for the caller to pass on.
bool Fail(const std::string& message, std::string* error);
/// Maps JSON text straight onto rows without building a document; `source` names the text in a
/// syntax error (may be empty). Reports exactly what loading the parsed document would.
bool StreamRows(std::string_view table, std::span<const FieldRef> fields, std::string_view text,
                std::string_view source, RowSink& sink, std::string* error);
bool LoadResourceText(std::string_view table, std::string_view path, std::string& out, std::string* error);
void CheckFieldNames(std::string_view table, std::span<const std::string_view> names);
/// The float written as the shortest decimal that reads back as the same float.
double FloatForJson(float value);
}  // namespace rows_detail

template <class Row>
class RowTable {
public:
    /// Throws std::invalid_argument when two fields share a name.
    RowTable(std::string name, std::initializer_list<RowField<Row>> fields) : _name(std::move(name)), _fields(fields) {
        std::vector<std::string_view> names;
        names.reserve(_fields.size());
        for (const auto& f : _fields) names.push_back(f.name);
        rows_detail::CheckFieldNames(_name, names);
    }

    const std::string& Name() const { return _name; }
    const std::vector<RowField<Row>>& Fields() const { return _fields; }

    /// Loads a JSON array of objects. On an error `out` is left empty, the message is logged and
    /// copied to `error` (when given), and the result is false.
    bool FromJson(const nlohmann::json& table, std::vector<Row>& out, std::string* error = nullptr) const {
        out.clear();
        if (!table.is_array()) return rows_detail::Fail(rows_detail::TableError(_name, "expected an array of rows"), error);
        out.resize(table.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            std::string why = RowFromJson(table[i], out[i]);
            if (!why.empty()) {
                out.clear();
                return rows_detail::Fail(rows_detail::RowError(_name, i, why), error);
            }
        }
        return true;
    }

    /// Loads JSON text: the same rows and errors as parsing it and calling FromJson, but streamed
    /// (no document is built), which is several times faster on big tables.
    bool Parse(std::string_view text, std::vector<Row>& out, std::string* error = nullptr) const {
        return Stream(text, {}, out, error);
    }

    /// Loads a resource by path ("GameJson/Level"), as Parse does.
    bool LoadResource(std::string_view path, std::vector<Row>& out, std::string* error = nullptr) const {
        out.clear();
        std::string text;
        if (!rows_detail::LoadResourceText(_name, path, text, error)) return false;
        return Stream(text, path, out, error);
    }

    /// Reads one object into `row`; empty on success, else the error without the table prefix
    /// ("field HitCount: expected a number").
    std::string RowFromJson(const nlohmann::json& object, Row& row) const {
        if (!object.is_object()) return "expected an object";
        for (const auto& f : _fields) {
            std::string why = rows_detail::ReadField(object, Ref(f), f.In(row));
            if (!why.empty()) return why;
        }
        return {};
    }

    nlohmann::json RowToJson(const Row& row) const {
        nlohmann::json j = nlohmann::json::object();
        for (const auto& f : _fields) rows_detail::WriteField(j, Ref(f), f.In(row));
        return j;
    }

    /// The rows as a JSON array of objects, readable by FromJson.
    nlohmann::json ToJson(std::span<const Row> rows) const {
        nlohmann::json j = nlohmann::json::array();
        j.get_ref<nlohmann::json::array_t&>().reserve(rows.size());
        for (const Row& row : rows) j.push_back(RowToJson(row));
        return j;
    }

private:
    class Sink final : public rows_detail::RowSink {
    public:
        Sink(const RowTable& table, std::vector<Row>& out) : _table(table), _out(out) {}
        void* AddRow() override { return &_out.emplace_back(); }
        void* Field(void* row, std::size_t field) override {
            return _table._fields[field].In(*static_cast<Row*>(row));
        }
        void Restore(void* row, std::size_t field) override {
            const Row fresh{};
            const RowField<Row>& f = _table._fields[field];
            rows_detail::CopyField(f.Kind(), f.In(*static_cast<Row*>(row)), f.In(fresh));
        }

    private:
        const RowTable& _table;
        std::vector<Row>& _out;
    };

    bool Stream(std::string_view text, std::string_view source, std::vector<Row>& out, std::string* error) const {
        out.clear();
        std::vector<rows_detail::FieldRef> refs;
        refs.reserve(_fields.size());
        for (const auto& f : _fields) refs.push_back(Ref(f));
        Sink sink(*this, out);
        if (rows_detail::StreamRows(_name, refs, text, source, sink, error)) return true;
        out.clear();
        return false;
    }

    static rows_detail::FieldRef Ref(const RowField<Row>& f) { return {f.name, f.Kind(), f.required}; }

    std::string _name;
    std::vector<RowField<Row>> _fields;
};

}  // namespace engine
