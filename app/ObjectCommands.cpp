/*
 * Implements the script commands that act on live objects. Each has a check that runs while the
 * script is parsed, with no world at hand, and an action that runs later against the loaded world.
 * The call command works out its argument layout in methodIndex() in both phases, so check and
 * action agree on which word is the method. Targets and object arguments can be resolved only in
 * the second phase, where failures become ScriptError.
 */
#include "app/GameRunner.h"
#include "app/ScriptCommands.h"
#include "app/ScriptTargets.h"
#include "engine/core/TypeRegistry.h"

namespace app {
namespace {

const char* const kCallUsage = "call [TARGET] TYPE.METHOD [ARG]";

// The registered type and method of a TYPE.METHOD word, or null.
const engine::MethodInfo* findMethod(const std::string& word, const engine::TypeInfo** type) {
    // The split is at the first dot. Without a dot, type is left untouched, so callers set it to
    // null beforehand; a type set with a null result means that only the method is unknown.
    // checkCall() words its messages by this difference.
    auto dot = word.find('.');
    if (dot == std::string::npos)
        return nullptr;
    *type = engine::TypeRegistry::global().find(word.substr(0, dot));
    return *type ? (*type)->findMethod(word.substr(dot + 1)) : nullptr;
}

// Index of the TYPE.METHOD argument of a call line: 0 without a target, 1 with one.
std::size_t methodIndex(const ScriptLine& line) {
    // The first word decides: if it names a registered method there is no target. With a
    // registered Foo.Bar, "call Foo.Bar 3" gives 0 and "call Player Foo.Bar 3" gives 1. A single
    // word is taken as the method.
    const engine::TypeInfo* type = nullptr;
    if (line.argumentCount() < 2)
        return 0;
    return findMethod(line.argument(0).text, &type) ? 0 : 1;
}

std::string checkCall(const ScriptLine& line) {
    const std::size_t m = methodIndex(line);
    // Covers a line with no arguments, where the index is 0 and so is the count, so that
    // argument(m) below exists.
    if (line.argumentCount() <= m)
        return std::string("usage: ") + kCallUsage;
    const std::string& word = line.argument(m).text;
    const engine::TypeInfo* type = nullptr;
    const engine::MethodInfo* method = findMethod(word, &type);
    if (!method) {
        auto dot = word.find('.');
        if (dot == std::string::npos)
            return "\"" + word + "\" is not TYPE.METHOD (" + kCallUsage + ")";
        if (!type)
            return "unknown component type \"" + word.substr(0, dot) + "\"";
        return type->name + " has no registered method \"" + word.substr(dot + 1) + "\"";
    }
    const std::size_t args = line.argumentCount() - m - 1;
    // A registered method takes one argument or none, and the script must give exactly that many.
    const std::size_t wanted = method->parameter == engine::ArgKind::None ? 0 : 1;
    if (args != wanted) {
        return word + " takes " +
               (wanted ? std::string(engine::argKindName(method->parameter)) + " argument"
                       : std::string("no argument"));
    }
    if (!args)
        return "";
    const ScriptWord& given = line.argument(m + 1);
    std::string problem = checkArgument(given);
    // An object argument needs the world, so only its form is checked here and call() converts it
    // later. A literal can be converted now, which reports a wrong kind before the run starts.
    if (!problem.empty() || isObjectArgument(given))
        return problem;
    engine::Arg converted;
    if (!engine::convertArg(literalArgument(given), method->parameter, converted))
        return word + " takes " + std::string(engine::argKindName(method->parameter)) +
               " argument, not " + given.raw;
    return "";
}

// The first component of a type, on active objects first.
engine::Component* firstComponent(engine::World& world, const std::string& type) {
    // Two passes over all objects: the first accepts active ones only, the second inactive ones.
    // An inactive object is thus chosen only when no active one has the component.
    for (bool active : {true, false}) {
        for (const auto& object : world.objects()) {
            if (object->destroyed() || object->activeInHierarchy() != active)
                continue;
            if (engine::Component* c = object->GetComponent(type))
                return c;
        }
    }
    return nullptr;
}

void call(ScriptRun& run, const ScriptLine& line) {
    engine::World& world = run.runner().engine().world();
    const std::size_t m = methodIndex(line);
    const engine::TypeInfo* type = nullptr;
    const engine::MethodInfo* method = findMethod(line.argument(m).text, &type);
    engine::Arg given;
    if (line.argumentCount() > m + 1)
        given = readArgument(world, line.argument(m + 1));
    // The conversion is repeated here because an object argument was not converted by the check. A
    // method without a parameter gets the default Arg.
    engine::Arg arg;
    if (!engine::convertArg(given, method->parameter, arg))
        throw ScriptError(line.argument(m).text + " takes " +
                          engine::argKindName(method->parameter) + " argument");
    // All receivers are gathered before the first call, so a target that lacks the component stops
    // the line before any method has run.
    std::vector<engine::Component*> receivers;
    if (m == 0) {
        engine::Component* c = firstComponent(world, type->name);
        if (!c)
            throw ScriptError("no " + type->name + " component in the loaded scenes");
        receivers.push_back(c);
    } else {
        for (engine::GameObject* object : findTargets(world, line.argument(0).text)) {
            engine::Component* c = object->GetComponent(type->name);
            if (!c)
                throw ScriptError("object \"" + object->path() + "\" has no " + type->name);
            receivers.push_back(c);
        }
    }
    for (engine::Component* c : receivers) {
        // A method called on one receiver may destroy another later in the list, so each is tested
        // just before its turn.
        engine::Ref<engine::Component> alive(c);
        if (alive)
            engine::World::guarded(*c, method->name.c_str(), [&] { method->call(*c, arg); });
    }
}

std::string checkMessage(const ScriptLine& line) {
    std::string usage = checkArgumentCount(line, 2, 3, "message TARGET NAME [ARG]");
    // An empty string means no error, so the argument is looked at only when the count is right.
    // The message name is not checked against the type registry, unlike the method of call.
    if (usage.empty() && line.argumentCount() == 3)
        return checkArgument(line.argument(2));
    return usage;
}

void message(ScriptRun& run, const ScriptLine& line) {
    engine::World& world = run.runner().engine().world();
    engine::Arg arg;
    if (line.argumentCount() == 3)
        arg = readArgument(world, line.argument(2));
    for (engine::GameObject* object : findTargets(world, line.argument(0).text)) {
        // As in call(), the handling of one message may destroy a later target, which is then
        // skipped.
        engine::Ref<engine::GameObject> alive(object);
        if (alive)
            object->SendMessage(line.argument(1).text, arg);
    }
}

void destroy(ScriptRun& run, const ScriptLine& line) {
    // The target list is complete before the first object is destroyed, so destroying one does not
    // affect which others are found.
    for (engine::GameObject* object :
         findTargets(run.runner().engine().world(), line.argument(0).text))
        engine::Destroy(object);
}

}  // namespace

void addObjectCommands() {
    ScriptCommands::add("call", call, checkCall);
    ScriptCommands::add("message", message, checkMessage);
    ScriptCommands::add("destroy", destroy, [](const ScriptLine& line) {
        return checkArgumentCount(line, 1, 1, "destroy TARGET");
    });
}

}  // namespace app
