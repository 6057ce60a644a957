#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace store {

// A list of callbacks whose entries are removed when their Subscription handle goes away,
// whichever of the two lives longer.
template <class Arg>
class CallbackList {
public:
    using Callback = std::function<void(const Arg&)>;

    class Subscription {
    public:
        Subscription() = default;
        Subscription(std::weak_ptr<std::vector<std::pair<int, Callback>>> list, int id)
            : list_(std::move(list)), id_(id) {}
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept
        {
            if (this != &other) {
                reset();
                list_ = std::move(other.list_);
                id_ = other.id_;
                other.list_.reset();
            }
            return *this;
        }
        ~Subscription() { reset(); }

        void reset()
        {
            if (auto list = list_.lock())
                std::erase_if(*list, [this](const auto& entry) { return entry.first == id_; });
            list_.reset();
        }

    private:
        std::weak_ptr<std::vector<std::pair<int, Callback>>> list_;
        int id_ = 0;
    };

    [[nodiscard]] Subscription add(Callback callback)
    {
        entries_->emplace_back(++lastId_, std::move(callback));
        return Subscription(entries_, lastId_);
    }

    void call(const Arg& arg) const
    {
        // A copy, so that a callback may subscribe or unsubscribe while being called.
        const auto entries = *entries_;
        for (const auto& entry : entries)
            entry.second(arg);
    }

    bool empty() const { return entries_->empty(); }

private:
    std::shared_ptr<std::vector<std::pair<int, Callback>>> entries_ =
        std::make_shared<std::vector<std::pair<int, Callback>>>();
    int lastId_ = 0;
};

} // namespace store
