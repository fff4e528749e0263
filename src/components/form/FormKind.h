#pragma once

class ComponentKindRegistry;

// Fills this kind's row of the component registry.
void registerFormKind(ComponentKindRegistry &registry);
