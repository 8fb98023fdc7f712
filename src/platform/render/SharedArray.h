// An array of a mesh's values that reads and changes like a std::vector, and that copies of a mesh made to differ in
// a few streams only may share with their source until either side changes it. Copying one copies its values, as a
// vector does: only ShareOf shares them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace OstrelKethra::Platform {

template <typename T>
class SharedArray {
public:
    using Vector = std::vector<T>;
    using value_type = T;
    using size_type = std::size_t;
    using iterator = typename Vector::iterator;
    using const_iterator = typename Vector::const_iterator;

    SharedArray() = default;
    SharedArray(Vector values) : _own(std::move(values)) {}  // NOLINT(google-explicit-constructor): read as a vector.
    SharedArray(std::initializer_list<T> values) : _own(values) {}
    SharedArray(const SharedArray& other) : _own(other.Values()) {}
    SharedArray(SharedArray&&) noexcept = default;
    // Assigning keeps the room of the values that are this array's own, as a vector does, so that a mesh rewritten
    // each frame allocates nothing.
    SharedArray& operator=(const SharedArray& other) {
        if (this != &other) *this = other.Values();
        return *this;
    }
    SharedArray& operator=(SharedArray&&) noexcept = default;
    SharedArray& operator=(const Vector& values) {
        if (&values == &_own) return *this;
        std::shared_ptr<const Vector> reading = std::move(_shared);
        _own = values;
        return *this;
    }
    SharedArray& operator=(Vector&& values) {
        _shared.reset();
        _own = std::move(values);
        return *this;
    }
    SharedArray& operator=(std::initializer_list<T> values) {
        _shared.reset();
        _own = values;
        return *this;
    }

    // Hands this array's values over to shared keeping, and gives another array that reads the same ones. Neither
    // may be read on another thread meanwhile.
    SharedArray ShareOf() {
        if (!_shared && !_own.empty()) _shared = std::make_shared<const Vector>(std::move(_own));
        _own = Vector();
        SharedArray copy;
        copy._shared = _shared;
        return copy;
    }
    bool IsShared() const { return _shared != nullptr; }

    const Vector& Values() const { return _shared ? *_shared : _own; }
    // Makes the values this array's own first, when they are shared.
    Vector& Own() {
        if (_shared) Detach();
        return _own;
    }
    operator const Vector&() const& { return Values(); }  // NOLINT(google-explicit-constructor)
    operator Vector&() & { return Own(); }                // NOLINT(google-explicit-constructor)

    std::size_t size() const { return Values().size(); }
    bool empty() const { return Values().empty(); }
    std::size_t capacity() const { return Values().capacity(); }
    const T* data() const { return Values().data(); }
    T* data() { return Own().data(); }
    const T& operator[](std::size_t index) const { return Values()[index]; }
    T& operator[](std::size_t index) { return Own()[index]; }
    const T& at(std::size_t index) const { return Values().at(index); }
    T& at(std::size_t index) { return Own().at(index); }
    const T& front() const { return Values().front(); }
    T& front() { return Own().front(); }
    const T& back() const { return Values().back(); }
    T& back() { return Own().back(); }
    const_iterator begin() const { return Values().begin(); }
    const_iterator end() const { return Values().end(); }
    const_iterator cbegin() const { return Values().cbegin(); }
    const_iterator cend() const { return Values().cend(); }
    iterator begin() { return Own().begin(); }
    iterator end() { return Own().end(); }

    void clear() {
        _shared.reset();
        _own.clear();
    }
    void reserve(std::size_t count) { Own().reserve(count); }
    void resize(std::size_t count) { Own().resize(count); }
    void resize(std::size_t count, const T& value) { Own().resize(count, value); }
    void shrink_to_fit() { Own().shrink_to_fit(); }
    void push_back(const T& value) { Own().push_back(value); }
    void push_back(T&& value) { Own().push_back(std::move(value)); }
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        return Own().emplace_back(std::forward<Args>(args)...);
    }
    void pop_back() { Own().pop_back(); }
    void assign(std::size_t count, const T& value) {
        _shared.reset();
        _own.assign(count, value);
    }
    template <typename Iterator>
    void assign(Iterator first, Iterator last) {
        std::shared_ptr<const Vector> reading = std::move(_shared);  // The range may lie in it.
        _own.assign(first, last);
    }
    void assign(std::initializer_list<T> values) { *this = values; }
    template <typename... Args>
    iterator insert(const_iterator at, Args&&... args) {
        return Own().insert(at, std::forward<Args>(args)...);
    }
    iterator insert(const_iterator at, std::initializer_list<T> values) { return Own().insert(at, values); }
    iterator erase(const_iterator at) { return Own().erase(at); }
    iterator erase(const_iterator first, const_iterator last) { return Own().erase(first, last); }
    void swap(SharedArray& other) noexcept {
        _own.swap(other._own);
        _shared.swap(other._shared);
    }

    friend bool operator==(const SharedArray& a, const SharedArray& b) { return a.Values() == b.Values(); }
    friend bool operator==(const SharedArray& a, const Vector& b) { return a.Values() == b; }

private:
    void Detach() {
        _own = *_shared;
        _shared.reset();
    }

    Vector _own;
    std::shared_ptr<const Vector> _shared;  // When set, it holds the values and _own is empty.
};

}  // namespace OstrelKethra::Platform
