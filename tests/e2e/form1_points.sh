# Sourced by the scripts that drive the window: where its controls are, in pixels from the
# window's top-left corner.
readonly DATI1_AT="200 76"                  # inside dati1 (168, 64, 121 x 25)
readonly OPTION1_AT="38 166"                # Option1's indicator (Frame1 at 16,104 + 16,56)
readonly OPTION2_AT="38 190"                # Option2's indicator (Frame1 at 16,104 + 16,80)
readonly LABEL1_BOX="247x39+32+448"         # Label1, as ImageMagick's crop geometry
