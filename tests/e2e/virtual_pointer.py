"""A pointer for a Wayland compositor that has no input devices: a virtual
pointer of wlroots' protocol (zwlr_virtual_pointer_manager_v1), spoken
straight over the compositor's socket. Sway takes it as a pointer of its
seat, so its clients get a wl_pointer and its moves and buttons as from a
mouse. Each request returns once the compositor has handled it.
    with VirtualPointer(sway.socket) as pointer:
        pointer.click_at(x, y, width, height)  # x of width across the layout"""
import socket
import struct
import time

from time_scale import scaled

ANSWER_TIMEOUT = scaled(5)  # seconds for the compositor to answer
MANAGER_INTERFACE = "zwlr_virtual_pointer_manager_v1"
MANAGER_VERSION = 1  # all that is asked of it
DISPLAY_ID, REGISTRY_ID = 1, 2  # the display's id is fixed; the registry's is the first free
# The opcodes of the requests and events used, by interface.
DISPLAY_SYNC, DISPLAY_GET_REGISTRY = 0, 1
DISPLAY_ERROR = 0
REGISTRY_BIND = 0
REGISTRY_GLOBAL = 0
CALLBACK_DONE = 0
MANAGER_CREATE_VIRTUAL_POINTER = 0
POINTER_MOTION_ABSOLUTE, POINTER_BUTTON, POINTER_FRAME = 1, 2, 4
NO_SEAT = 0  # the compositor's default seat
BUTTON_LEFT = 0x110  # linux/input-event-codes.h
RELEASED, PRESSED = 0, 1
# The object's id, then a word of the opcode in its low half and the whole
# message's size in its high half, in the host's order: little-endian here.
HEADER = struct.Struct("<IHH")


def _uint(value):
    return struct.pack("<I", value)


def _string(text):
    data = text.encode() + b"\0"
    return _uint(len(data)) + data + bytes(-len(data) % 4)


def _read_string(body, at):
    length, = struct.unpack_from("<I", body, at)
    text = body[at + 4:at + 4 + length - 1].decode()
    return text, at + 4 + length + (-length % 4)


class VirtualPointer:
    def __init__(self, socket_path):
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.settimeout(ANSWER_TIMEOUT)
        self._socket.connect(socket_path)
        self._received = b""
        self._next_id = REGISTRY_ID
        self._globals = {}  # interface: the name it is bound by
        self._send(DISPLAY_ID, DISPLAY_GET_REGISTRY, _uint(self._new_id()))
        self._round_trip()
        if MANAGER_INTERFACE not in self._globals:
            raise RuntimeError(f"the compositor offers no {MANAGER_INTERFACE}")
        manager = self._new_id()
        self._send(REGISTRY_ID, REGISTRY_BIND, _uint(self._globals[MANAGER_INTERFACE])
                   + _string(MANAGER_INTERFACE) + _uint(MANAGER_VERSION) + _uint(manager))
        self._pointer = self._new_id()
        self._send(manager, MANAGER_CREATE_VIRTUAL_POINTER, _uint(NO_SEAT) + _uint(self._pointer))
        self._round_trip()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        """The pointer leaves the seat with the connection."""
        self._socket.close()

    def move_to(self, x, y, width, height):
        """To x of width across the layout and y of height down it, by a
        step just before it: a client is told only where the pointer
        entered it, and its toolkit may see a move only in the next motion.
        A width twice the layout's device pixels aims at the middle of one."""
        for step in ((max(x - 1, 0), max(y - 1, 0)), (x, y)):
            self._send(self._pointer, POINTER_MOTION_ABSOLUTE, _uint(self._time())
                       + _uint(step[0]) + _uint(step[1]) + _uint(width) + _uint(height))
            self._send(self._pointer, POINTER_FRAME, b"")
        self._round_trip()

    def click_at(self, x, y, width, height):
        self.move_to(x, y, width, height)
        for state in (PRESSED, RELEASED):
            self._send(self._pointer, POINTER_BUTTON,
                       _uint(self._time()) + _uint(BUTTON_LEFT) + _uint(state))
            self._send(self._pointer, POINTER_FRAME, b"")
        self._round_trip()

    @staticmethod
    def _time():
        return int(1000 * time.monotonic()) & 0xFFFFFFFF

    def _new_id(self):
        self._next_id += 1
        return self._next_id - 1

    def _send(self, object_id, opcode, arguments):
        self._socket.sendall(HEADER.pack(object_id, opcode, HEADER.size + len(arguments))
                             + arguments)

    def _round_trip(self):
        """Returns once the compositor has handled every request sent: it
        answers wl_display.sync after them."""
        callback = self._new_id()
        self._send(DISPLAY_ID, DISPLAY_SYNC, _uint(callback))
        while True:
            object_id, opcode, body = self._next_event()
            if object_id == callback and opcode == CALLBACK_DONE:
                return
            if object_id == DISPLAY_ID and opcode == DISPLAY_ERROR:
                culprit, code = struct.unpack_from("<II", body)
                message, _ = _read_string(body, 8)
                raise RuntimeError(f"the compositor refused a request of object {culprit} "
                                   f"(error {code}): {message}")
            if object_id == REGISTRY_ID and opcode == REGISTRY_GLOBAL:
                name, = struct.unpack_from("<I", body)
                interface, _ = _read_string(body, 4)
                self._globals[interface] = name

    def _next_event(self):
        while True:
            if len(self._received) >= HEADER.size:
                object_id, opcode, size = HEADER.unpack_from(self._received)
                if len(self._received) >= size:
                    body = self._received[HEADER.size:size]
                    self._received = self._received[size:]
                    return object_id, opcode, body
            data = self._socket.recv(4096)
            if not data:
                raise RuntimeError("the compositor closed the connection")
            self._received += data
