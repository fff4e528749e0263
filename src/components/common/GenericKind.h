#pragma once

class ComponentKindRegistry;

// What every kind shares: the framework's own sheets and answers.
void registerGenericKind(ComponentKindRegistry &registry);
