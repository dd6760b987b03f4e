'use strict';
// What both pages share: the token from the address's fragment (it never reaches a server),
// the API with the token as a bearer header, and the live updates, which reconnect by
// themselves after a drop (Wi-Fi lost, laptop asleep, service switched back on).
const sortilo = (() => {
  const token = decodeURIComponent(location.hash.replace(/^#/, ''));
  const statusBox = document.getElementById('connection');

  function showConnection(text, kind) {
    statusBox.textContent = text;
    statusBox.className = 'connection ' + kind;
  }

  async function post(path, body) {
    const response = await fetch(path, {
      method: 'POST',
      headers: {'Authorization': 'Bearer ' + token, 'Content-Type': 'application/json'},
      body: JSON.stringify(body || {}),
      cache: 'no-store',
      credentials: 'omit',
    });
    if (response.status === 401) return {ok: false, message: '链接无效或已过期，请重新扫码。'};
    if (response.status === 403) return {ok: false, message: '此链接只能查看，不能操作。'};
    if (response.status === 429) return {ok: false, message: '失败次数过多，请一分钟后再试。'};
    try {
      return await response.json();
    } catch (e) {
      return {ok: false, message: '操作失败（' + response.status + '）'};
    }
  }

  // The live updates: a stream of Server-Sent Events read with fetch(), so that the token
  // goes in the Authorization header as for every other request.
  function connect(onState) {
    let retryMs = 500;
    let streaming = false;
    let pending = null;
    const stop = (text) => {
      showConnection(text, 'down');
      streaming = false;
    };
    const open = async () => {
      pending = null;
      if (!token) {
        showConnection('链接缺少密钥，请重新扫码。', 'down');
        return;
      }
      streaming = true;
      try {
        const response = await fetch('/api/events', {
          headers: {'Authorization': 'Bearer ' + token},
          cache: 'no-store',
          credentials: 'omit',
        });
        if (response.status === 401 || response.status === 403) {
          stop('链接无效或已过期，请重新扫码。');
          return; // a new link is needed: trying again cannot help
        }
        if (!response.ok) throw new Error(String(response.status));
        const reader = response.body.getReader();
        const decoder = new TextDecoder();
        let buffer = '';
        for (;;) {
          const {value, done} = await reader.read();
          if (done) break;
          buffer += decoder.decode(value, {stream: true});
          let end;
          while ((end = buffer.indexOf('\n\n')) >= 0) {
            const block = buffer.slice(0, end);
            buffer = buffer.slice(end + 2);
            const data = block.split('\n').filter((line) => line.startsWith('data: '))
              .map((line) => line.slice(6)).join('\n');
            if (!data) continue;
            retryMs = 500;
            showConnection('已连接', 'up');
            onState(JSON.parse(data));
          }
        }
      } catch (e) {
        // the network went away; try again below
      }
      stop('连接中断，正在重连…');
      retry();
    };
    const retry = () => {
      if (pending) return;
      pending = setTimeout(open, retryMs);
      retryMs = Math.min(retryMs * 2, 5000);
    };
    const now = () => {
      if (streaming) return;
      if (pending) clearTimeout(pending);
      pending = null;
      retryMs = 500;
      open();
    };
    window.addEventListener('online', now);
    document.addEventListener('visibilitychange', () => {
      if (!document.hidden) now();
    });
    open();
  }

  function fill(list, items, make) {
    list.replaceChildren(...items.map(make));
  }

  function item(tag, text, className) {
    const element = document.createElement(tag);
    element.textContent = text;
    if (className) element.className = className;
    return element;
  }

  function placesLeft(level) {
    return Math.max(0, level.quota - level.drawn);
  }

  return {post, connect, fill, item, placesLeft};
})();
