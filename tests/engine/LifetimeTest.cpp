/*
 * Checks what happens to hooks, coroutines, event listeners, tweens and worker results as the
 * objects that own them start, get deactivated or are destroyed. Tests mostly let hooks and
 * callbacks append strings to one shared trace, then compare the whole trace in order, so a call
 * that is missing, late or unwanted fails the match. Time moves on through RunFrames and
 * RunSeconds, and the expected results put a frame at 1/60 second.
 */
#include "engine/base/Workers.h"
#include "engine/tween/Motion.h"
#include "support/EngineTest.h"

namespace Tessarune {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Tracer : public Component {
public:
    Tracer(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

    void Note(const std::string& what) { _trace.push_back(_name + " " + what); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("started"); }
    void OnUpdate() override { Note("updated"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    Trace& _trace;
    std::string _name;
};

// Takes the note by value because a coroutine outlives the call that starts it: its frame keeps
// the copy across the wait, while a reference to the caller's temporary string would dangle. The
// trace is a plain pointer and must outlive the routine.
Routine NoteAfter(Trace* trace, double seconds, std::string note) {
    co_await Seconds(seconds);
    trace->push_back(note);
}

Routine ThrowLater() {
    co_await NextFrame();
    throw std::runtime_error("on purpose");
}

Routine CallThrower(Trace* trace) {
    co_await NoteAfter(trace, 0, "nested");
    // Awaiting a routine runs it to its end first, so "nested" is already in the trace here. The
    // exception then leaves through this await and skips the line below.
    co_await ThrowLater();
    trace->push_back("unreachable");
}

Routine DestroyOwnObject(Component* self, Trace* trace) {
    co_await NextFrame();
    // Destroys the object whose routine is running. The next line still reads its name, so the
    // object has to stay readable until the routine suspends again; after that suspension it must
    // not resume.
    self->object().DestroyNow();
    trace->push_back(self->object().name());
    co_await NextFrame();
    trace->push_back("unreachable");
}

class Lifetime : public EngineTest {
protected:
    Trace trace;
};

// Hooks go phase by phase across the scene: both objects are created before either is enabled.
// "wired" comes first because hooks wait until the scene function has returned. The inactive child
// leaves no entry, not even on unloading.
TEST_F(Lifetime, HooksRunInOrderOnceTheSceneIsWired) {
    GetStage().RegisterScene("First", [this](SceneObject& root) {
        root.AddChild("A").Add<Tracer>(trace, "a");
        root.AddChild("B").Add<Tracer>(trace, "b");
        root.AddChild("Hidden", false).Add<Tracer>(trace, "hidden");
        trace.emplace_back("wired");
    });
    GetStage().RegisterScene("Second", [](SceneObject&) {});
    GetStage().LoadScene("First");
    RunFrames();
    GetStage().LoadScene("Second");
    RunFrames();

    EXPECT_THAT(trace,
                ElementsAre("wired", "a created", "b created", "a enabled", "b enabled", "a started", "b started",
                            "a updated", "b updated", "a disabled", "b disabled", "a destroyed", "b destroyed"));
}

TEST_F(Lifetime, WhatOutlivesItsObjectDoesNothing) {
    Event<> event;
    const Handle<Component> component = NewObject().Add<Component>();
    const auto note = [this] { trace.emplace_back("ran"); };
    event.Add(*component, note);
    // This wait, like the tween below, would be due at 0.5 s, well inside the second that runs
    // after the destruction. The empty trace therefore means cancelled, not merely pending. OnKill
    // stays silent too.
    component->StartRoutine(NoteAfter(&trace, 0.5, "routine"));
    TweenScale(component->object(), 2.0f, 0.5f).OnComplete(note).OnKill(note);
    const Action bound = component->Bind(note);
    GetWorkers().Run(
        *component, [] { return 1; }, [note](int) { note(); });

    component->object().DestroyNow();
    RunSeconds(1);
    event();
    bound();

    EXPECT_FALSE(component);
    EXPECT_THROW(component->object(), std::logic_error);
    EXPECT_THAT(trace, testing::IsEmpty());
}

TEST_F(Lifetime, RoutinesResumeInWaitingOrderAndEndOnDeactivation) {
    auto& first = NewObject().Add<Component>();
    auto& second = NewObject().Add<Component>();
    // Started before the first component's routine with the same wait, so the expected order
    // follows the start of the waiting and not the creation of the components.
    second.StartRoutine(NoteAfter(&trace, 0.5, "second"));
    first.StartRoutine(NoteAfter(&trace, 0.5, "first"));
    const RoutineHandle late = first.StartRoutine(NoteAfter(&trace, 1, "late"));

    // 29 frames make about 0.483 s, just short of the 0.5 s wait; the single frame after them
    // reaches it.
    RunFrames(29);
    EXPECT_THAT(trace, testing::IsEmpty());
    RunFrames();
    // Deactivation ends "late" halfway through its wait, and activating the object again must not
    // revive it. The second that follows passes the time at which it would have written.
    first.object().SetActive(false);
    first.object().SetActive(true);
    RunSeconds(1);

    EXPECT_FALSE(late.IsRunning());
    EXPECT_THAT(trace, ElementsAre("second", "first"));
}

TEST_F(Lifetime, ARoutineMayDestroyItsOwnObject) {
    auto& component = NewObject().Add<Component>();
    component.StartRoutine(DestroyOwnObject(&component, &trace));
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("Object"));
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsOwnCall) {
    auto& component = NewObject().Add<Component>();
    component.StartRoutine(CallThrower(&trace));
    component.StartRoutine(NoteAfter(&trace, 0.5, "other"));
    Event<> event;
    // Added before the other listener, so that "listener" in the trace proves the dispatch went on
    // after the throw.
    event.Add(component, [] { throw std::runtime_error("on purpose"); });
    event.Add(component, [this] { trace.emplace_back("listener"); });
    event();
    RunSeconds(1);

    EXPECT_THAT(trace, ElementsAre("listener", "nested", "other"));
    EXPECT_EQ(log.Matching("on purpose").size(), 2u);
    log.Clear();
}

TEST_F(Lifetime, ListenersMayChangeOrDestroyTheEventDuringADispatch) {
    auto event = std::make_unique<Event<int>>();
    const Owner first;
    const Owner second;
    // Changes the event in the middle of its own dispatch. The removed listener must be skipped,
    // the added one must wait for a later dispatch, and the last one must still receive 7 although
    // the event is already gone.
    event->Add(first, [&](int) {
        event->Remove(second);
        event->Add(first, [this](int) { trace.emplace_back("added"); });
        event.reset();
    });
    event->Add(second, [this](int) { trace.emplace_back("removed"); });
    event->Add(first, [this](int value) { trace.push_back(std::to_string(value)); });
    (*event)(7);
    EXPECT_THAT(trace, ElementsAre("7"));
}

TEST_F(Lifetime, TweensStartLateLandExactlyAndReportTheirEnd) {
    SceneObject& object = NewObject();
    TweenLocalX(object, 0.3f, 0.5f)
        .SetDelay(0.5f)
        .OnComplete([this] { trace.emplace_back("complete"); })
        .OnKill([this] { trace.emplace_back("kill"); });
    // Moved after the tween was made but before its delay ends, so the tween has to read its start
    // value when it begins. At 0.75 s half its duration is over and the easing has covered three
    // quarters: 8.3 - 8 × 0.75 = 2.3.
    object.SetLocalXY({8.3f, 0});
    RunSeconds(0.75);
    EXPECT_NEAR(object.localPosition().x, 2.3f, 1e-3f);
    RunSeconds(0.25);
    EXPECT_EQ(object.localPosition().x, 0.3f);
    EXPECT_THAT(trace, ElementsAre("complete", "kill"));

    TweenLocalY(object, 4, 0);
    EXPECT_EQ(object.localPosition().y, 4);
}

TEST_F(Lifetime, ASequenceRunsInOrderAndTakesItsTweensWithIt) {
    SceneObject& object = NewObject();
    Sequence sequence(object);
    sequence.Append(TweenLocalX(object, 1, 1)).Join(TweenLocalY(object, 1, 1)).Append(TweenLocalX(object, 5, 1));
    // Shifts what was appended before it: rest until 1 s, x and y to 1 until 2 s, then x to 5. The
    // kill at 2 s comes as the last tween is due, and x staying near 1 shows that it died with the
    // sequence.
    sequence.PrependInterval(1);
    RunSeconds(0.9);
    EXPECT_EQ(object.localPosition(), Vec3(0, 0, 0));
    RunSeconds(1.1);
    sequence.Kill();
    RunSeconds(2);
    EXPECT_NEAR(object.localPosition().x, 1, 1e-3f);
    EXPECT_EQ(object.localPosition().y, 1);
}

}  // namespace
}  // namespace Tessarune
