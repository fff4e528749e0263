#pragma once

class ComponentKindRegistry;

// Fills this kind's row of the component registry.
void registerPhotoAlbumKind(ComponentKindRegistry &registry);
