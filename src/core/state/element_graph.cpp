/*
 * Keeps provider values as a graph of elements and rebuilds them when what they were built from
 * changes. A change marks direct watchers Dirty and those beyond them Check, and posts one flush;
 * the rebuilding waits until a read or that flush calls ensureFresh(). During a build the
 * behaviour publishes its value and depend() records the new edges. The flush refreshes subscribed
 * elements and calls coalesced listeners until nothing is left, then drops unused elements if no
 * graph work is on the stack.
 */
#include "element_graph.h"

#include "core/state/ref.h"

#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace state_detail {

namespace {

// Changes that keep causing changes are cut off after this many passes in one turn.
constexpr int maxFlushRounds = 100;

// A throwing callback is logged and swallowed, so that it does not end the loop it is called from
// or escape the destructor.
template <typename Callback> void runGuarded(const char *what, Callback &&callback)
{
    try {
        callback();
    } catch (const std::exception &failure) {
        qWarning() << "state:" << what << "threw:" << failure.what();
    } catch (...) {
        qWarning() << "state:" << what << "threw";
    }
}

} // namespace

// Marks graph work on the stack; values are dropped only when none is.
class Graph::Busy {
public:
    explicit Busy(Graph &graph)
        : graph(graph)
    {
        ++graph.depth;
    }
    ~Busy()
    {
        // A drop put off while work was running gets a new flush instead of happening here: read()
        // returns a reference into the graph just after its Busy ends.
        if (--graph.depth == 0 && graph.dropDeferred)
            graph.scheduleFlush();
    }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    Graph &graph;
};

Graph::Graph(ProviderContainer &owner, const std::vector<Override> &overrideList)
    : owner(owner)
{
    // With two overrides of one target, the later wins.
    for (const Override &replacement : overrideList)
        overrides.insert_or_assign(replacement.target, replacement.factory);
}

Graph::~Graph()
{
    // From here on obtain() throws and no flush or drop is queued, whatever the disposers below
    // do.
    closing = true;
    for (auto &[key, element] : elements) {
        for (auto &record : element->subscriptions) {
            // A record can outlive the graph in its subscriber's hands. With no element, a later
            // close() returns before touching anything.
            record->element = nullptr;
            QObject::disconnect(record->contextGone);
        }
        element->subscriptions.clear();
    }
    unusedCandidates.clear();
    // Watchers go before what they watch.
    while (!elements.empty()) {
        // If B watches A and C watches B, and the map holds them in that order, the first pass
        // erases C, the second B, the third A. endBuild() removes the edges that held the next one
        // back.
        bool dropped = false;
        for (auto it = elements.begin(); it != elements.end();) {
            if (!it->second->dependents.empty()) {
                ++it;
                continue;
            }
            endBuild(*it->second);
            it = elements.erase(it);
            dropped = true;
        }
        if (!dropped) {
            qWarning() << "state: watch edges form a cycle at teardown";
            elements.clear();
        }
    }
}

// Leaves no edge or subscription, so it does not keep an AutoDispose element alive: a later flush
// may drop it, and the returned reference with it.
const ErasedBox &Graph::read(const ProviderKey &key)
{
    Busy busy(*this);
    Element &element = obtain(key);
    ensureFresh(element);
    if (element.failure)
        std::rethrow_exception(element.failure);
    return *element.value;
}

const ErasedBox &Graph::depend(Element &watcher, const ProviderKey &key, const FilterFactory &makeFilter)
{
    Busy busy(*this);
    Element &dependency = obtain(key);
    if (&dependency == &watcher)
        throw std::logic_error("a provider depends on itself");
    ensureFresh(dependency);
    const bool hasValue = dependency.value && !dependency.failure;
    // The edge is recorded before a failure is rethrown, so a watcher that fails along with its
    // dependency is marked when that recovers. A filter is made from the value seen now; without a
    // value the edge gets an empty one, which lets each change through.
    dependency.dependents.push_back({ &watcher, makeFilter && hasValue ? makeFilter(*dependency.value) : Filter() });
    watcher.dependencies.push_back(&dependency);
    if (dependency.failure)
        std::rethrow_exception(dependency.failure);
    return *dependency.value;
}

Behaviour &Graph::behaviourOf(const ProviderKey &key)
{
    Busy busy(*this);
    Element &element = obtain(key);
    ensureFresh(element);
    // Unlike read(), this does not rethrow a failed build: the behaviour exists either way.
    return *element.behaviour;
}

std::shared_ptr<SubscriptionRecord> Graph::subscribe(
    const ProviderKey &key, QObject *context, Element *owner, bool coalesced, Change onChange, bool deliverNow)
{
    Busy busy(*this);
    Element &element = obtain(key);
    ensureFresh(element);
    if (element.failure)
        std::rethrow_exception(element.failure);

    auto record = std::make_shared<SubscriptionRecord>();
    record->graph = this;
    record->element = &element;
    record->owner = owner;
    record->context = context;
    record->coalesced = coalesced;
    record->onChange = std::move(onChange);
    if (context) {
        // Weak, so that the connection does not keep a closed record alive.
        std::weak_ptr<SubscriptionRecord> weak = record;
        record->contextGone = QObject::connect(context, &QObject::destroyed, &anchor, [weak] {
            if (const auto held = weak.lock())
                held->graph->close(*held);
        });
    }
    element.subscriptions.push_back(record);
    // The element holds the record; the owner only notes it, so that its own next endBuild()
    // closes it.
    if (owner)
        owner->listens.push_back(record);
    if (deliverNow)
        record->onChange(nullptr, *element.value);
    return record;
}

void Graph::close(SubscriptionRecord &record)
{
    // Taking the element out first makes a second close() do nothing.
    Element *element = std::exchange(record.element, nullptr);
    if (!element)
        return;
    QObject::disconnect(record.contextGone);
    // The record may go with this erase: nothing touches it afterwards.
    std::erase_if(element->subscriptions, [&](const auto &held) { return held.get() == &record; });
    maybeUnused(*element);
}

void Graph::invalidate(const ProviderKey &key)
{
    // A provider with no element yet has nothing stale, so none is created for it.
    const auto found = elements.find(key);
    if (found != elements.end())
        markDirty(*found->second);
}

void Graph::invalidateAll(const Descriptor &family)
{
    for (auto &[key, element] : elements) {
        if (key.descriptor == &family)
            markDirty(*element);
    }
}

void Graph::publish(Element &element, std::unique_ptr<const ErasedBox> value, bool changed)
{
    Busy busy(*this);
    if (element.building) {
        // Told once the build is over, against the value before it.
        if (!element.replacedInBuild) {
            // Only the first publish of a build saves the old value. With 1 before the build, and
            // 2 and then 3 published in it, listeners hear once of a change from 1 to 3.
            element.beforeBuild = std::move(element.value);
            element.replacedInBuild = true;
        }
        element.value = std::move(value);
        element.changedInBuild = element.changedInBuild || changed;
        return;
    }
    // Held to the end of the method, since listeners get a pointer to it.
    auto previous = std::exchange(element.value, std::move(value));
    // Any value after a failure is news, even an unchanged one, because watchers may have failed
    // with it.
    const bool wasFailing = element.failure != nullptr;
    element.failure = nullptr;
    if (changed || wasFailing)
        notifyChange(element, previous.get());
}

void Graph::flush()
{
    // Cleared first, so that a change during this flush can post another.
    flushPosted = false;
    if (closing)
        return;
    {
        // This Busy ends with its block, before depth is tested below. A depth still above zero
        // means that the flush runs inside other graph work, and the drop must wait.
        Busy busy(*this);
        for (int round = 0;; ++round) {
            // Refreshing goes first: a rebuild can make coalesced records pending, which the same
            // round then delivers.
            const bool refreshed = refreshSubscribed();
            const bool delivered = deliverPending();
            if (!refreshed && !delivered)
                break;
            if (round == maxFlushRounds) {
                qWarning() << "state: changes keep causing changes; the rest waits for the next turn";
                scheduleFlush();
                break;
            }
        }
    }
    if (depth == 0)
        dropUnused();
    else
        dropDeferred = true;
}

Element &Graph::obtain(const ProviderKey &key)
{
    if (closing)
        throw StaleBuild();
    const auto found = elements.find(key);
    if (found != elements.end())
        return *found->second;

    auto element = std::make_unique<Element>(Element { .key = key, .lifetime = key.descriptor->lifetime });
    // Looked up by descriptor alone, so an override replaces the provider for all its arguments;
    // its factory still gets the argument.
    const auto replaced = overrides.find(key.descriptor);
    const BehaviourFactory &factory = replaced != overrides.end() ? replaced->second : key.descriptor->factory;
    element->behaviour = factory(key.arg.get());
    element->link = std::make_shared<ElementLink>(ElementLink { element.get(), this });
    Element &made = *element;
    elements.emplace(key, std::move(element));
    // Read once and never held: dropped at the end of the turn.
    maybeUnused(made);
    return made;
}

void Graph::ensureFresh(Element &element)
{
    if (element.building)
        throw std::logic_error("a provider depends on itself");
    // Check means that something further down may have changed. Say C watches B, B watches A, and
    // A is invalidated: reading C goes down to A and rebuilds it. If A comes out unchanged, B and
    // C turn Clean without a build; if it changed, notifyChange() has made B Dirty, and B is
    // rebuilt before C is judged.
    if (element.mark == Mark::Check) {
        const auto dependencies = element.dependencies;
        for (Element *dependency : dependencies) {
            ensureFresh(*dependency);
            // One change is enough. The remaining dependencies are left alone, as the new build
            // may not ask for them.
            if (element.mark == Mark::Dirty)
                break;
        }
        if (element.mark == Mark::Check)
            element.mark = Mark::Clean;
    }
    if (element.mark == Mark::Dirty)
        rebuild(element);
}

void Graph::rebuild(Element &element)
{
    // Clears the edges, listeners and disposers of the last build; the new one records its own.
    endBuild(element);
    ++element.generation;
    ++element.answer;
    // Clean before the build, so that a change during the build leaves it Dirty.
    element.mark = Mark::Clean;
    element.building = true;
    element.replacedInBuild = false;
    element.changedInBuild = false;

    std::exception_ptr failure;
    Ref ref(element.link, element.generation);
    try {
        element.behaviour->build(ref);
    } catch (...) {
        failure = std::current_exception();
    }
    element.building = false;
    const auto before = std::move(element.beforeBuild);
    // A build that publishes nothing keeps the earlier value; it fails only if there is none.
    if (!failure && !element.value)
        failure = std::make_exception_ptr(std::logic_error("a provider gave no value"));

    const bool wasFailing = element.failure != nullptr;
    // The earlier value stays beside a failure but is not handed out, because readers test the
    // failure first.
    element.failure = failure;
    if (failure) {
        // Watchers build again and meet the failure themselves.
        for (const Edge &edge : std::vector<Edge>(element.dependents))
            markDirty(*edge.watcher);
    } else if (element.changedInBuild || wasFailing) {
        notifyChange(element, before.get());
    }
}

void Graph::endBuild(Element &element)
{
    // The lists are taken out before they are walked, so a callback that adds to one does not
    // disturb the loop.
    for (auto &disposer : std::exchange(element.disposers, {}))
        runGuarded("onDispose", disposer);
    for (auto &weak : std::exchange(element.listens, {})) {
        if (const auto record = weak.lock())
            close(*record);
    }
    // depend() adds an entry per call, so a provider asked for twice stands here twice.
    auto dependencies = std::exchange(element.dependencies, {});
    std::sort(dependencies.begin(), dependencies.end());
    dependencies.erase(std::unique(dependencies.begin(), dependencies.end()), dependencies.end());
    for (Element *dependency : dependencies) {
        std::erase_if(dependency->dependents, [&](const Edge &edge) { return edge.watcher == &element; });
        // Only a candidate: if the next build depends on it again, dropUnused() finds it in use
        // and keeps it.
        maybeUnused(*dependency);
    }
}

void Graph::notifyChange(Element &element, const ErasedBox *previous)
{
    // Both loops walk copies, since filters and listeners run outside code that may change the
    // lists.
    for (const Edge &edge : std::vector<Edge>(element.dependents)) {
        if (!edge.filter || edge.filter(*element.value))
            markDirty(*edge.watcher);
    }
    for (const auto &record : std::vector(element.subscriptions)) {
        // An earlier listener may have closed this record or left the element failing.
        if (record->element != &element || !element.value || element.failure)
            continue;
        if (!record->owner && record->context.isNull())
            continue;
        if (record->coalesced) {
            // Several changes before the flush leave one flag, so the listener is called once,
            // with the latest value.
            record->pending = true;
            scheduleFlush();
        } else {
            runGuarded("a listener", [&] { record->onChange(previous, *element.value); });
        }
    }
}

void Graph::markDirty(Element &element)
{
    // Its watchers were marked when it became Dirty. An element at Check does go on and is raised
    // to Dirty.
    if (element.mark == Mark::Dirty)
        return;
    element.mark = Mark::Dirty;
    for (const Edge &edge : element.dependents)
        markCheck(*edge.watcher);
    scheduleFlush();
}

void Graph::markCheck(Element &element)
{
    // Watchers beyond a marked element are marked already, so shared paths are walked once.
    if (element.mark != Mark::Clean)
        return;
    element.mark = Mark::Check;
    for (const Edge &edge : element.dependents)
        markCheck(*edge.watcher);
}

void Graph::maybeUnused(Element &element)
{
    if (closing || !isUnused(element))
        return;
    unusedCandidates.insert(&element);
    scheduleFlush();
}

bool Graph::isUnused(const Element &element) const
{
    return element.lifetime == Lifetime::AutoDispose && element.subscriptions.empty() && element.dependents.empty();
}

bool Graph::refreshSubscribed()
{
    // Collected first, as a build may add elements to the map. The pointers hold because drops
    // wait while the flush is Busy.
    std::vector<Element *> stale;
    for (auto &[key, element] : elements) {
        if (element->mark != Mark::Clean && !element->subscriptions.empty())
            stale.push_back(element.get());
    }
    for (Element *element : stale)
        runGuarded("a build", [&] { ensureFresh(*element); });
    return !stale.empty();
}

bool Graph::deliverPending()
{
    // Shared ownership keeps a record alive even if its own callback closes it.
    std::vector<std::shared_ptr<SubscriptionRecord>> due;
    for (auto &[key, element] : elements) {
        for (const auto &record : element->subscriptions) {
            if (record->pending)
                due.push_back(record);
        }
    }
    for (const auto &record : due) {
        // Cleared before the call, so a change made by the callback counts for the next round.
        record->pending = false;
        Element *element = record->element;
        if (!element || !element->value || element->failure || (!record->owner && record->context.isNull()))
            continue;
        runGuarded("a watcher", [&] { record->onChange(nullptr, *element->value); });
    }
    return !due.empty();
}

void Graph::dropUnused()
{
    dropDeferred = false;
    Busy busy(*this);
    // Disposing of an element can leave its dependencies unused and add them here, so a whole
    // chain goes in one call.
    while (!unusedCandidates.empty()) {
        Element *element = *unusedCandidates.begin();
        unusedCandidates.erase(unusedCandidates.begin());
        if (isUnused(*element))
            dispose(*element);
    }
}

void Graph::dispose(Element &element)
{
    endBuild(element);
    // A disposer may have made the element a candidate again, and the set must not keep a pointer
    // to it.
    unusedCandidates.erase(&element);
    // The element, its behaviour (a notifier) and its value go here.
    const ProviderKey key = element.key;
    // Erased by a copy of the key, since element.key goes with the element.
    elements.erase(key);
}

void Graph::scheduleFlush()
{
    if (flushPosted || closing)
        return;
    flushPosted = true;
    // Queued, so the flush never runs inside the change that asked for it; one posted flush serves
    // all changes until it starts.
    QMetaObject::invokeMethod(
        &anchor, [this] { flush(); }, Qt::QueuedConnection);
}

} // namespace state_detail

bool ProviderKey::operator<(const ProviderKey &other) const
{
    if (descriptor != other.descriptor)
        return std::less<>()(descriptor, other.descriptor);
    // A key without an argument sorts before one with; two without are equal. Only arguments under
    // one descriptor are compared with each other.
    if (!arg || !other.arg)
        return !arg && other.arg;
    return arg->less(*other.arg);
}
