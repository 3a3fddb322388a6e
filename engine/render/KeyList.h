#pragma once
// The keys of a curve or gradient: the first N live inside the object, so a copy (an instance of a
// template, a recolour with Gradient::Constant) allocates nothing; more than N spill to the heap.
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

template <class T, std::size_t N>
class KeyList {
public:
    KeyList() = default;
    KeyList(std::initializer_list<T> keys) {
        for (const T& k : keys) push_back(k);
    }

    void push_back(const T& k) {
        if (_more.empty() && _size < N) {
            _inline[_size++] = k;
            return;
        }
        if (_more.empty()) _more.assign(_inline.begin(), _inline.begin() + static_cast<std::ptrdiff_t>(_size));
        _more.push_back(k);
        ++_size;
    }
    void clear() {
        _size = 0;
        _more.clear();
    }

    bool empty() const { return _size == 0; }
    std::size_t size() const { return _size; }
    const T* data() const { return _more.empty() ? _inline.data() : _more.data(); }
    T* data() { return _more.empty() ? _inline.data() : _more.data(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + _size; }
    T* begin() { return data(); }
    T* end() { return data() + _size; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& front() const { return data()[0]; }
    const T& back() const { return data()[_size - 1]; }

private:
    std::array<T, N> _inline{};
    std::size_t _size = 0;
    std::vector<T> _more;  // all the keys once there are more than N
};

}  // namespace engine
