#pragma once
// The inside of a container: one element per value, the watch edges between them, and the
// subscriptions of views. Private to src/core/state.
//
// Marks: a change marks direct watchers Dirty and their watchers, further on, Check. A value is
// brought up to date when it is read (Check: its dependencies first; Dirty: built again) and,
// at the end of the turn, when something subscribes to it. So a burst of changes in one turn
// builds each watcher once, values read in between are never stale, and values that nobody
// subscribes to are built again only when read.

#include "core/state/state_types.h"

#include <QObject>
#include <QPointer>

#include <exception>
#include <map>
#include <set>
#include <vector>

class ProviderContainer;
class Ref;

namespace state_detail {

struct Element;
class Graph;

struct ElementLink {
    Element *element;
    Graph *graph;
};

struct SubscriptionRecord {
    Graph *graph = nullptr;
    Element *element = nullptr; // none once closed
    Element *owner = nullptr; // the element whose build listens (Ref::listen); else a view
    QPointer<QObject> context; // the view; the subscription ends when it is destroyed
    bool coalesced = false; // told once per turn, with the latest value
    bool pending = false;
    Change onChange;
    QMetaObject::Connection contextGone;
};

struct Edge {
    Element *watcher;
    Filter filter; // none: every change rebuilds the watcher
};

enum class Mark { Clean, Check, Dirty };

struct Element {
    ProviderKey key;
    Lifetime lifetime;
    std::unique_ptr<Behaviour> behaviour;
    std::unique_ptr<const ErasedBox> value; // the last good value
    std::exception_ptr failure; // the latest build threw
    Mark mark = Mark::Dirty;
    bool building = false;
    // Published while building: the value before the build, told to listeners afterwards.
    std::unique_ptr<const ErasedBox> beforeBuild;
    bool replacedInBuild = false;
    bool changedInBuild = false;
    quint64 generation = 0; // of builds: Refs of older builds are stale
    quint64 answer = 0; // of async answers
    std::vector<Element *> dependencies;
    std::vector<Edge> dependents;
    std::vector<std::shared_ptr<SubscriptionRecord>> subscriptions;
    std::vector<std::weak_ptr<SubscriptionRecord>> listens; // made by this element's build
    std::vector<std::function<void()>> disposers;
    std::shared_ptr<ElementLink> link;
};

class Graph {
public:
    Graph(ProviderContainer &owner, const std::vector<Override> &overrides);
    ~Graph();
    Graph(const Graph &) = delete;
    Graph &operator=(const Graph &) = delete;

    // Up to date, built when missing; rethrows the failure of its build.
    const ErasedBox &read(const ProviderKey &key);
    const ErasedBox &depend(Element &watcher, const ProviderKey &key, const FilterFactory &makeFilter);
    Behaviour &behaviourOf(const ProviderKey &key);
    std::shared_ptr<SubscriptionRecord> subscribe(
        const ProviderKey &key, QObject *context, Element *owner, bool coalesced, Change onChange, bool deliverNow);
    void close(SubscriptionRecord &record);

    void invalidate(const ProviderKey &key);
    void invalidateAll(const Descriptor &family);
    void invalidate(Element &element) { markDirty(element); }

    void publish(Element &element, std::unique_ptr<const ErasedBox> value, bool changed);
    void flush();
    bool isClosing() const { return closing; }
    ProviderContainer &container() const { return owner; }

private:
    ProviderContainer &owner;
    class Busy;

    Element &obtain(const ProviderKey &key);
    void ensureFresh(Element &element);
    void rebuild(Element &element);
    void endBuild(Element &element);
    void notifyChange(Element &element, const ErasedBox *previous);
    void markDirty(Element &element);
    void markCheck(Element &element);
    void maybeUnused(Element &element);
    bool isUnused(const Element &element) const;
    bool refreshSubscribed();
    bool deliverPending();
    void dropUnused();
    void dispose(Element &element);
    void scheduleFlush();

    QObject anchor; // posts the end-of-turn flush; owns the connections to views
    std::map<const Descriptor *, BehaviourFactory> overrides;
    std::map<ProviderKey, std::unique_ptr<Element>> elements;
    std::set<Element *> unusedCandidates;
    int depth = 0; // graph work on the stack: nothing is dropped meanwhile
    bool flushPosted = false;
    bool dropDeferred = false;
    bool closing = false;
};

} // namespace state_detail
