#pragma once

#include "engine/text/WorldText.h"

// Floating texts among the sprites.
namespace TestUtil {

Engine::WorldText& CreateWorldText(Engine::Node* parent, std::string text, glm::vec3 localPosition, int fontSize,
                                   Engine::Color color, Engine::TextAnchor textAnchor,
                                   Engine::TextAlignment textAlignment, int sortingOrder);
// Centred.
Engine::WorldText& CreateWorldText(std::string text, Engine::Node* parent, glm::vec3 localPosition, int fontSize,
                                   Engine::Color color = Engine::Color::White(), int sortingLayer = 0);
// Rises by one unit over the duration, and is then destroyed.
void CreateWorldTextToast(std::string text, float duration, Engine::Node* parent, glm::vec3 localPosition, int fontSize,
                          Engine::Color color = Engine::Color::White(), int sortingLayer = 0);

}
