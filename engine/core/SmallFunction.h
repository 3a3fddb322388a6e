#pragma once
// SmallFunction: a move-only callable with inline storage, so that pooled tweens can hold callbacks
// without touching the heap. A callable whose size is at most N bytes (and whose move cannot throw) is
// stored inline; a bigger one falls back to one heap block.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Sig, std::size_t N = 48>
class SmallFunction;

template <class R, class... Args, std::size_t N>
class SmallFunction<R(Args...), N> {
public:
    static constexpr std::size_t kInlineBytes = N;

    SmallFunction() noexcept = default;
    SmallFunction(std::nullptr_t) noexcept {}

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, SmallFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    SmallFunction(F&& f) {  // NOLINT(google-explicit-constructor): used like std::function
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
            if (!f) return;
        }
        if constexpr (FitsInline<D>()) {
            ::new (static_cast<void*>(_buf)) D(std::forward<F>(f));
            _invoke = [](void* b, Args... a) -> R { return (*static_cast<D*>(b))(std::forward<Args>(a)...); };
            _manage = [](Op op, void* self, void* other) {
                if (op == Op::Move) ::new (other) D(std::move(*static_cast<D*>(self)));
                static_cast<D*>(self)->~D();
            };
        } else {
            *reinterpret_cast<D**>(_buf) = new D(std::forward<F>(f));
            _invoke = [](void* b, Args... a) -> R { return (**static_cast<D**>(b))(std::forward<Args>(a)...); };
            _manage = [](Op op, void* self, void* other) {
                if (op == Op::Move) {
                    *static_cast<D**>(other) = *static_cast<D**>(self);
                } else {
                    delete *static_cast<D**>(self);
                }
            };
        }
    }

    SmallFunction(SmallFunction&& o) noexcept { MoveFrom(o); }
    SmallFunction& operator=(SmallFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { Reset(); }

    explicit operator bool() const noexcept { return _invoke != nullptr; }

    R operator()(Args... args) { return _invoke(_buf, std::forward<Args>(args)...); }

    void Reset() noexcept {
        if (_manage) _manage(Op::Destroy, _buf, nullptr);
        _invoke = nullptr;
        _manage = nullptr;
    }

    /// True when a callable of type F is stored without a heap block.
    template <class F>
    static constexpr bool FitsInline() {
        return sizeof(F) <= N && alignof(F) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<F>;
    }

private:
    enum class Op { Move, Destroy };
    void MoveFrom(SmallFunction& o) noexcept {
        if (!o._invoke) return;
        if (o._manage) o._manage(Op::Move, o._buf, _buf);  // moves into ours and destroys theirs
        _invoke = o._invoke;
        _manage = o._manage;
        o._invoke = nullptr;
        o._manage = nullptr;
    }

    alignas(std::max_align_t) unsigned char _buf[N];
    R (*_invoke)(void*, Args...) = nullptr;
    void (*_manage)(Op, void*, void*) = nullptr;
};

}  // namespace engine
