#pragma once
// A notification: a name, an optional body of any type (empty means none) and an optional type text.
// Names come from a small fixed set, so each is kept once for the whole run and a send copies none.
//
//   void HandleNotification(const Notification& n) override {
//       if (n.Name() == "BG_ZOOM") Zoom(n.BodyOr(false));
//       else if (const auto* vo = n.BodyAs<DialogueVO>()) Show(*vo);
//   }
#include <any>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Notification {
public:
    explicit Notification(std::string_view name, std::any body = {}, std::string type = {})
        : _name(&KeepName(name)), _body(std::move(body)), _type(std::move(type)) {}

    const std::string& Name() const { return *_name; }
    const std::any& Body() const { return _body; }
    const std::string& Type() const { return _type; }
    bool HasBody() const { return _body.has_value(); }

    /// The body as a T, or null when there is none or it holds another type.
    template <class T>
    const T* BodyAs() const {
        return std::any_cast<T>(&_body);
    }
    /// The body as a T, or `fallback` when there is none or it holds another type.
    template <class T>
    T BodyOr(T fallback) const {
        const T* v = std::any_cast<T>(&_body);
        return v ? *v : fallback;
    }

    void SetBody(std::any body) { _body = std::move(body); }
    void SetType(std::string type) { _type = std::move(type); }

    /// The one lasting copy of `name` (made on its first use).
    static const std::string& KeepName(std::string_view name);

private:
    const std::string* _name;
    std::any _body;
    std::string _type;
};

}  // namespace engine
