/*
 * Puts a scripted shell behind JavaBridge to see which call arrives and to choose the reply. The
 * arguments' C++ types decide the signature's parameters, and the template argument of call
 * decides its return type.
 */
#include "engine/platform/JavaBridge.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;

class ScriptedShell final : public JavaShell {
public:
    JavaValue invoke(const JavaCall& call) override {
        last = call;
        return answer();
    }

    JavaCall last;
    // Replies with an empty JavaValue until a test replaces it; a replacement may also throw.
    std::function<JavaValue()> answer = [] { return JavaValue{}; };
};

TEST(JavaBridge, DerivesTheSignatureFromTheTypes) {
    const auto shell = std::make_shared<ScriptedShell>();
    JavaBridge::setShell(shell);
    const std::vector<std::string> texts{"a", "b"};

    // The short and the unsigned both travel as a Java int, hence II in the signature and plain -2
    // and 7 among the expected arguments.
    JavaBridge::call("a.b.Dotted", "run", "text", true, short{-2}, 7u, 0.5f, JavaBytes{"\1"}, texts);

    EXPECT_EQ(shell->last.className, "a/b/Dotted");
    EXPECT_EQ(shell->last.signature(), "(Ljava/lang/String;ZIIF[B[Ljava/lang/String;)V");
    const std::vector<JavaValue> expected{std::string{"text"}, true, -2, 7, 0.5f, JavaBytes{"\1"}, texts};
    EXPECT_EQ(shell->last.arguments, expected);

    shell->answer = [] { return JavaBytes{"reply"}; };
    EXPECT_EQ(JavaBridge::call<JavaBytes>("C", "get").data, "reply");
    EXPECT_EQ(shell->last.signature(), "()[B");
}

TEST(JavaBridge, ACallThatGoesWrongYieldsAnEmptyResult) {
    const auto shell = std::make_shared<ScriptedShell>();
    JavaBridge::setShell(shell);

    shell->answer = []() -> JavaValue { throw std::runtime_error("broken"); };
    EXPECT_FALSE(JavaBridge::call<bool>("C", "throws"));
    // An int where a string was asked for must yield the empty result, not an exception or a
    // conversion.
    shell->answer = [] { return 1; };
    EXPECT_EQ(JavaBridge::call<std::string>("C", "hasAnotherType"), "");
    JavaBridge::setShell(nullptr);
    EXPECT_EQ(JavaBridge::call<int>("C", "hasNoShell"), 0);
}

} // namespace
