#pragma once
// Values worked out once and kept by key: the same words in the same font at the same width
// measure the same, and a screen's first layout asks for them again and again. Forgotten all at
// once when too many are kept, so a long session holds no more than `most`.
//
//     thread_local Paint::KeptValues<Key, qreal> heights(4096);
//     const qreal height = heights(key, [&] { return measure(); });

#include <QHash>

namespace Paint {

template <typename Key, typename Value> class KeptValues {
public:
    explicit KeptValues(qsizetype most)
        : most(most)
    {
    }

    // The kept value, or the one `make` returns, kept from now on. The reference holds until
    // the next value is kept.
    template <typename Make> const Value &operator()(const Key &key, Make &&make)
    {
        if (const auto found = values.constFind(key); found != values.constEnd())
            return *found;
        if (values.size() >= most)
            values.clear();
        return *values.insert(key, make());
    }

private:
    QHash<Key, Value> values;
    qsizetype most;
};

} // namespace Paint
