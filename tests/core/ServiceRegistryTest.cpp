/*
 * Tests ServiceRegistry, which makes services by stage and destroys the ones it owns.
 * Registrations store factories; Make runs those of one stage in order and notes their names in a
 * trace, which the test reads together with the list that the Noted destructors fill. A lent
 * service is registered by pointer and stays owned by its lender.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/modules/ServiceRegistry.h"

namespace {

using Stage = ServiceRegistry::Stage;

// Notes its name when it goes.
struct Noted {
    Noted(std::vector<std::string>& gone, std::string name) : gone(gone), name(std::move(name)) {}
    ~Noted() { gone.push_back(name); }
    // Held by reference, so the list has to outlive the registry that owns the object.
    std::vector<std::string>& gone;
    std::string name;
};
// A, B and C are separate types because the registry finds services by type.
struct A : Noted {
    using Noted::Noted;
};
struct B : Noted {
    using Noted::Noted;
};
struct C : Noted {
    using Noted::Noted;
};
struct Lent {};

}  // namespace

TEST(ServiceRegistryTest, MakesEachStageInRegistrationOrderWithPlacedOnesAheadAndGoesInReverse) {
    std::vector<std::string> gone;
    Lent lent;
    {
        ServiceRegistry services;
        services.Provide<A>("A", [&](ServiceRegistry&) { return std::make_unique<A>(gone, "A"); });
        services.Provide<C>(
            "C", [&](ServiceRegistry&) { return std::make_unique<C>(gone, "C"); }, Stage::AfterLogin);
        // Being placed before C also puts B in C's stage: no stage is named here, yet B is absent
        // after Start and made ahead of C in AfterLogin.
        services.Provide<B>(
            "B",
            [&](ServiceRegistry& registry) {
                EXPECT_NE(registry.Get<A>(), nullptr);  // made before it
                return std::make_unique<B>(gone, "B");
            },
            ServiceRegistry::Before<C>(), [](B&, ServiceRegistry& registry) { registry.Trace("B.Init"); });
        services.Step([](ServiceRegistry& registry) { registry.Trace("step"); });
        services.Lend<Lent>("Lent", [&](ServiceRegistry&) { return &lent; });

        services.Make(Stage::Start);
        EXPECT_EQ(services.StartupTrace(), (std::vector<std::string>{"A", "step", "Lent"}));
        EXPECT_EQ(services.Get<B>(), nullptr);
        EXPECT_EQ(services.Get<Lent>(), &lent);
        services.Make(Stage::AfterLogin);
        EXPECT_EQ(services.StartupTrace(),
                  (std::vector<std::string>{"A", "step", "Lent", "B", "B.Init", "C"}));
        ASSERT_NE(services.Get<C>(), nullptr);
        EXPECT_EQ(services.Get<C>()->name, "C");
    }
    // Leaving the block destroys the registry, and the owned services go in the reverse of A, B,
    // C.
    EXPECT_EQ(gone, (std::vector<std::string>{"C", "B", "A"}));
}

TEST(ServiceRegistryTest, PlacingBeforeAServiceNobodyRegisteredIsRefused) {
    ServiceRegistry services;
    EXPECT_THROW(
        services.Provide<Lent>(
            "Lent", [](ServiceRegistry&) { return std::make_unique<Lent>(); }, ServiceRegistry::Before<A>()),
        std::logic_error);
}
