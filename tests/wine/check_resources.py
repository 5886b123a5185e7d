"""Reads the manifest and the version information back from raizes.exe
(extracted with wrestool) and checks what Windows and Explorer will see.
Usage: check_resources.py MANIFEST_FILE VERSION_FILE RELEASE BUILD_VERSION"""
import sys
import xml.etree.ElementTree as ElementTree

manifest_file, version_file, release, build_version = sys.argv[1:5]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


ASM1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
root = ElementTree.parse(manifest_file).getroot()
controls = [identity.get("name") + " " + identity.get("version")
            for identity in root.iter(ASM1 + "assemblyIdentity")]
if "Microsoft.Windows.Common-Controls 6.0.0.0" not in controls:
    fail(f"no Common Controls 6 among {controls}")
awareness = {element.tag.split("}")[1]: element.text for element in root.iter() if element.tag.endswith("}dpiAwareness") or element.tag.endswith("}dpiAware")}
if awareness != {"dpiAware": "true/pm", "dpiAwareness": "PerMonitorV2, PerMonitor"}:
    fail(f"DPI awareness is {awareness}")
systems = {element.get("Id") for element in root.iter(COMPATIBILITY + "supportedOS")}
windows_7_to_11 = {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                   "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}
if systems != windows_7_to_11:
    fail(f"supported systems are {systems}")
levels = [element.get("level") for element in root.iter(ASM3 + "requestedExecutionLevel")]
if levels != ["asInvoker"]:
    fail(f"execution levels are {levels}")
print("ok: the manifest asks for Common Controls 6, per-monitor DPI awareness, Windows 7 to 11 and asInvoker")

# The version resource's texts: UTF-16 keys, each followed by its value.
tokens = [token for token in open(version_file, "rb").read().decode("utf-16-le", "replace").split("\0") if token]


def value(key, block):
    start = next((i for i, token in enumerate(tokens) if token.endswith(block)), None)
    if start is None:
        fail(f"no block {block} in the version resource")
    for i in range(start + 1, len(tokens) - 1):
        if tokens[i].endswith(key):
            return tokens[i + 1]
    fail(f"no {key} in block {block}")


expected = {
    "ProductName": "Raizes", "FileVersion": release, "ProductVersion": build_version,
    "OriginalFilename": "raizes.exe", "FileDescription": "Raizes: solves quadratic equations",
}
for key, text in expected.items():
    if value(key, "040904B0") != text:
        fail(f"{key} is {value(key, '040904B0')!r}, not {text!r}")
if value("FileDescription", "041604B0") != "Raizes: calcula as raízes da equação do 2º grau":
    fail(f"the Portuguese FileDescription is {value('FileDescription', '041604B0')!r}")
if "Copyright" not in value("LegalCopyright", "040904B0"):
    fail("no LegalCopyright")
print("ok: the version information in English and in Portuguese (Brazil)")
print("2 passed, 0 failed")
